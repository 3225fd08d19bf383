#pragma once

#include "sharedui_global.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

// One difference entry: the names of its two tools.
class SHAREDUI_EXPORT KivDiffJson
{
    Q_GADGET

public:
    KivDiffJson() = default;
    KivDiffJson(const QString &a, const QString &b);

    QString getDiffNameA() const;
    void setDiffNameA(const QString &name);
    QString getDiffNameB() const;
    void setDiffNameB(const QString &name);

    // Keys "diffNameA" and "diffNameB" (strings).
    void read(const QJsonObject &json);
    void write(QJsonObject &json) const;

private:
    QString m_diffNameA;
    QString m_diffNameB;
};
