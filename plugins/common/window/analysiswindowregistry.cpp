#include "analysiswindowregistry.h"

void AnalysisWindowRegistry::add(std::initializer_list<KivDevType> types, Creator creator)
{
    for (const KivDevType type : types) {
        if (!m_creators.contains(type))
            m_creators.insert(type, creator);
    }
}

bool AnalysisWindowRegistry::supports(int devType) const
{
    return m_creators.contains(devType);
}

AnalysisWindowAdapter *AnalysisWindowRegistry::create(int devType, QWidget *parent) const
{
    const Creator creator = m_creators.value(devType, nullptr);
    return creator ? creator(parent) : nullptr;
}
