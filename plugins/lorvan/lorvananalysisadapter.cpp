#include "lorvananalysisadapter.h"

#include "imganalysislorvan.h"

#include <analysiswindowregistry.h>

LorvanAnalysisAdapter *LorvanAnalysisAdapter::create(QWidget *parent)
{
    return new LorvanAnalysisAdapter(new ImgAnalysisLorvan(parent));
}

LorvanAnalysisAdapter::LorvanAnalysisAdapter(ImgAnalysisLorvan *window)
    : AnalysisWindowAdapter(window)
    , m_lorvan(window)
{
}

QString LorvanAnalysisAdapter::namePrefix() const
{
    return QStringLiteral("Lorvan");
}

bool LorvanAnalysisAdapter::loadImageAnalysis(const QString &path, int devType)
{
    return m_lorvan->loadImageAnalysis(path, KivDevType(devType));
}

QString LorvanAnalysisAdapter::getAlginSettingPath() const
{
    return m_lorvan->getAlginSettingPath();
}

void LorvanAnalysisAdapter::updateVoicePath(const QString &, const QString &)
{
}

void LorvanAnalysisAdapter::updateSettingToAanalysis()
{
    m_lorvan->updateSettingToAanalysis();
}

void registerLorvanAnalysisWindows(AnalysisWindowRegistry &registry)
{
    registry.add({KivLorvanModel}, [](QWidget *parent) -> AnalysisWindowAdapter * {
        return LorvanAnalysisAdapter::create(parent);
    });
}
