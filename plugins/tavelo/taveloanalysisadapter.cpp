#include "taveloanalysisadapter.h"

#include "imganalysistavelo.h"

#include <analysiswindowregistry.h>

TaveloAnalysisAdapter *TaveloAnalysisAdapter::create(QWidget *parent)
{
    return new TaveloAnalysisAdapter(new ImgAnalySisTavelo(parent));
}

TaveloAnalysisAdapter::TaveloAnalysisAdapter(ImgAnalySisTavelo *window)
    : AnalysisWindowAdapter(window)
    , m_tavelo(window)
{
}

QString TaveloAnalysisAdapter::namePrefix() const
{
    return QStringLiteral("Tavelo");
}

bool TaveloAnalysisAdapter::loadImageAnalysis(const QString &path, int)
{
    return m_tavelo->loadImageAnalysis(path);
}

QString TaveloAnalysisAdapter::getAlginSettingPath() const
{
    return m_tavelo->getAlginSettingPath();
}

bool TaveloAnalysisAdapter::wantsVideoPreview(const QString &fileName) const
{
    return fileName.contains(QLatin1String(".avi"));
}

void TaveloAnalysisAdapter::setBreviaryImg(const QImage &image)
{
    m_tavelo->setBreviaryImg(image);
}

void TaveloAnalysisAdapter::updateVoicePath(const QString &objName, const QString &voicePath)
{
    m_tavelo->updateVoicePath(objName, voicePath);
}

void TaveloAnalysisAdapter::updateSettingToAanalysis()
{
    m_tavelo->updateSettingToAanalysis();
}

void registerTaveloAnalysisWindows(AnalysisWindowRegistry &registry)
{
    registry.add({KivVorlen, KivVestro, KivTolvik}, [](QWidget *parent) -> AnalysisWindowAdapter * {
        return TaveloAnalysisAdapter::create(parent);
    });
}
