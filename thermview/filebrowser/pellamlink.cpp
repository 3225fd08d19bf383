#include "pellamlink.h"

PellamLink *PellamLink::create(QObject *parent)
{
    return new NullPellamLink(parent);
}
