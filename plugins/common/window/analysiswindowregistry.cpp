/*
 * Keeps two linked tables of the window families: a hash from device type to creator, read by
 * supports and create, and a list of families in the order they were added, read by the lookups by
 * name. A registration gathers the family's types from the device catalogue and then fills both
 * tables.
 */
#include "analysiswindowregistry.h"

#include <kivcatalogue.h>

#include <QDebug>

void AnalysisWindowRegistry::add(const QString &family, Creator creator)
{
    QList<int> types;
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
        if (info.family && family == QLatin1String(info.family))
            types.append(info.type);
    }
    if (types.isEmpty())
        qWarning().noquote() << "window family" << family << "names no camera model of the device catalogue";
    // An empty list is passed on too: the family is still entered by name, so createFamily finds
    // it although this call adds no device type.
    addTypes(family, types, creator);
}

void AnalysisWindowRegistry::addTypes(const QString &family, const QList<int> &types, Creator creator)
{
    int index = familyIndex(family);
    if (index < 0) {
        m_families.append(Family{family, creator, {}});
        index = m_families.size() - 1;
    }
    for (const int type : types) {
        // Both tables change together or not at all, so a type another family took, or one
        // repeated in types, is not listed again under this family.
        if (!m_creators.contains(type)) {
            m_creators.insert(type, creator);
            m_families[index].devTypes.append(type);
        }
    }
}

bool AnalysisWindowRegistry::supports(int devType) const
{
    return m_creators.contains(devType);
}

AnalysisWindowAdapter *AnalysisWindowRegistry::create(int devType, QWidget *parent) const
{
    // An unknown type gives the default null and so a null result without a warning, unlike
    // createFamily.
    const Creator creator = m_creators.value(devType, nullptr);
    return creator ? creator(parent) : nullptr;
}

QStringList AnalysisWindowRegistry::families() const
{
    QStringList names;
    for (const Family &family : m_families)
        names.append(family.name);
    return names;
}

QList<int> AnalysisWindowRegistry::devTypes(const QString &family) const
{
    const int index = familyIndex(family);
    return index < 0 ? QList<int>() : m_families.at(index).devTypes;
}

AnalysisWindowAdapter *AnalysisWindowRegistry::createFamily(const QString &family, QWidget *parent) const
{
    const int index = familyIndex(family);
    if (index < 0) {
        qWarning().noquote() << "AnalysisWindowRegistry: no window family named" << family << "; known:"
                             << families().join(QLatin1String(", "));
        return nullptr;
    }
    return m_families.at(index).creator(parent);
}

int AnalysisWindowRegistry::familyIndex(const QString &family) const
{
    for (int i = 0; i < m_families.size(); ++i) {
        if (m_families.at(i).name == family)
            return i;
    }
    return -1;
}
