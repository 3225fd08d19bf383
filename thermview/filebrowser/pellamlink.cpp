#include "pellamlink.h"

namespace {
PellamLink::Factory g_factory = nullptr;
}

void PellamLink::setFactory(Factory factory)
{
    g_factory = factory;
}

PellamLink *PellamLink::create(QObject *parent)
{
    if (g_factory) {
        if (PellamLink *link = g_factory(parent))
            return link;
    }
    return new NullPellamLink(parent);
}
