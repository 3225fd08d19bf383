#pragma once

#include "qrectposfjson.h"
#include "sharedui_global.h"

#include <QJsonObject>
#include <QObject>
#include <QRectF>

// Image mode (0 thermal, 1 visible, 2 fusion, 3 picture-in-picture) with the
// picture-in-picture frame and its transparency.
class SHAREDUI_EXPORT KivImageModelJson
{
    Q_GADGET

public:
    QRectF pipGeo() const;
    void setPipGeo(const QRectPosFJson &pipGeo);
    int imgModelIndex() const;
    void setImgModelIndex(int imgModelIndex);
    int pipTrans() const;
    void setPipTrans(int pipTrans);

    // Keys "pipGeo" (object, read into the current frame), "imgModel" and
    // "pipTrans" (numbers). A key that is missing or of the wrong JSON type
    // keeps the field's value.
    void read(const QJsonObject &json);
    void write(QJsonObject &json) const;

private:
    QRectPosFJson m_pipGeo;
    qint32 m_imgModelIndex = 0;
    qint32 m_pipTrans = 50;
};
