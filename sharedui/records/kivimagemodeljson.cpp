#include "kivimagemodeljson.h"

QRectF KivImageModelJson::pipGeo() const { return m_pipGeo.rect(); }
void KivImageModelJson::setPipGeo(const QRectPosFJson &pipGeo) { m_pipGeo = pipGeo; }
int KivImageModelJson::imgModelIndex() const { return m_imgModelIndex; }
void KivImageModelJson::setImgModelIndex(int imgModelIndex) { m_imgModelIndex = imgModelIndex; }
int KivImageModelJson::pipTrans() const { return m_pipTrans; }
void KivImageModelJson::setPipTrans(int pipTrans) { m_pipTrans = pipTrans; }

void KivImageModelJson::read(const QJsonObject &json)
{
    const QJsonValue pipGeo = json.value(QLatin1String("pipGeo"));
    if (pipGeo.isObject())
        m_pipGeo.read(pipGeo.toObject());
    const QJsonValue imgModel = json.value(QLatin1String("imgModel"));
    if (imgModel.isDouble())
        m_imgModelIndex = imgModel.toInt();
    const QJsonValue pipTrans = json.value(QLatin1String("pipTrans"));
    if (pipTrans.isDouble())
        m_pipTrans = pipTrans.toInt();
}

void KivImageModelJson::write(QJsonObject &json) const
{
    QJsonObject pipGeo;
    m_pipGeo.write(pipGeo);
    json.insert(QLatin1String("pipGeo"), pipGeo);
    json.insert(QLatin1String("imgModel"), m_imgModelIndex);
    json.insert(QLatin1String("pipTrans"), m_pipTrans);
}
