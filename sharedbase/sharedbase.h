#pragma once

#include "sharedbase_global.h"

#include <QObject>

// An empty QObject subclass that the suite ships as a common base: no
// signals, slots, properties or data of its own. Its meta-object is named
// "SharedBase", so qobject_cast and inherits("SharedBase") recognise it.
class SHAREDBASE_EXPORT SharedBase : public QObject
{
    Q_OBJECT

public:
    explicit SharedBase(QObject *parent = nullptr);
    ~SharedBase() override;
};
