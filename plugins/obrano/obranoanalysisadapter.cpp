#include "obranoanalysisadapter.h"

#include "imganalysisobrano.h"

#include <analysiswindowregistry.h>

ObranoAnalysisAdapter *ObranoAnalysisAdapter::create(QWidget *parent)
{
    return new ObranoAnalysisAdapter(new ImgAnalysisObrano(parent));
}

ObranoAnalysisAdapter::ObranoAnalysisAdapter(ImgAnalysisObrano *window)
    : AnalysisWindowAdapter(window)
    , m_obrano(window)
{
}

QString ObranoAnalysisAdapter::namePrefix() const
{
    return QStringLiteral("Obrano");
}

bool ObranoAnalysisAdapter::loadImageAnalysis(const QString &path, int)
{
    return m_obrano->loadImageAnalysis(path);
}

QString ObranoAnalysisAdapter::getAlginSettingPath() const
{
    return m_obrano->getAlginSettingPath();
}

void ObranoAnalysisAdapter::updateSettingToAanalysis()
{
    m_obrano->updateSettingToAanalysis();
}

void registerObranoAnalysisWindows(AnalysisWindowRegistry &registry)
{
    registry.add({KivHarnok}, [](QWidget *parent) -> AnalysisWindowAdapter * {
        return ObranoAnalysisAdapter::create(parent);
    });
}
