#include "sharedbase.h"

SharedBase::SharedBase(QObject *parent)
    : QObject(parent)
{
}

SharedBase::~SharedBase() = default;
