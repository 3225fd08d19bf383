#include "ressikanalysisadapter.h"

#include "imganalysis.h"

#include <analysiswindowregistry.h>

RessikAnalysisAdapter *RessikAnalysisAdapter::create(QWidget *parent)
{
    return new RessikAnalysisAdapter(new ImgAnalySis(parent));
}

RessikAnalysisAdapter::RessikAnalysisAdapter(ImgAnalySis *window)
    : AnalysisWindowAdapter(window)
    , m_ressik(window)
{
}

QString RessikAnalysisAdapter::namePrefix() const
{
    return QStringLiteral("Ressik");
}

bool RessikAnalysisAdapter::loadImageAnalysis(const QString &path, int)
{
    return m_ressik->loadImageAnalysis(path);
}

void RessikAnalysisAdapter::updateVoicePath(const QString &objName, const QString &voicePath)
{
    m_ressik->updateVoicePath(objName, voicePath);
}

void RessikAnalysisAdapter::updateSettingToAanalysis()
{
    m_ressik->updateSettingToAanalysis();
}

void registerRessikAnalysisWindows(AnalysisWindowRegistry &registry)
{
    registry.add({KivEmskar, KivEldrin}, [](QWidget *parent) -> AnalysisWindowAdapter * {
        return RessikAnalysisAdapter::create(parent);
    });
}
