#pragma once

#include "sharedui_global.h"

#include <QJsonObject>
#include <QTransform>

// An affine transform as {"m11", "m12", "m21", "m22", "dx", "dy"}.
class SHAREDUI_EXPORT QTransformJson
{
public:
    QTransformJson() = default;
    QTransformJson(const QTransform &transform);

    const QTransform &transform() const;
    void setTransform(const QTransform &transform);

    // Always rebuilds the whole transform: each component is taken when it is
    // a number and is otherwise its identity value; every component passes
    // through single precision. The projective part stays (0, 0, 1). A
    // component that is no finite single-precision number makes the whole
    // transform the identity, and read() false.
    bool read(const QJsonObject &json);
    void write(QJsonObject &json) const;

private:
    QTransform m_transform;
};
