#include "kivdiffjson.h"

KivDiffJson::KivDiffJson(const QString &a, const QString &b)
    : m_diffNameA(a)
    , m_diffNameB(b)
{
}

QString KivDiffJson::getDiffNameA() const { return m_diffNameA; }
void KivDiffJson::setDiffNameA(const QString &name) { m_diffNameA = name; }
QString KivDiffJson::getDiffNameB() const { return m_diffNameB; }
void KivDiffJson::setDiffNameB(const QString &name) { m_diffNameB = name; }

void KivDiffJson::read(const QJsonObject &json)
{
    const QJsonValue a = json.value(QLatin1String("diffNameA"));
    if (a.isString())
        m_diffNameA = a.toString();
    const QJsonValue b = json.value(QLatin1String("diffNameB"));
    if (b.isString())
        m_diffNameB = b.toString();
}

void KivDiffJson::write(QJsonObject &json) const
{
    json.insert(QLatin1String("diffNameA"), m_diffNameA);
    json.insert(QLatin1String("diffNameB"), m_diffNameB);
}
