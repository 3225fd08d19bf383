#include "fiskelanalysisadapter.h"

#include "imganalysisfiskel.h"

#include <analysiswindowregistry.h>

FiskelAnalysisAdapter *FiskelAnalysisAdapter::create(QWidget *parent)
{
    return new FiskelAnalysisAdapter(new ImgAnalysisFiskel(parent));
}

FiskelAnalysisAdapter::FiskelAnalysisAdapter(ImgAnalysisFiskel *window)
    : AnalysisWindowAdapter(window)
    , m_fiskel(window)
{
}

QString FiskelAnalysisAdapter::namePrefix() const
{
    return QStringLiteral("fiskel");
}

bool FiskelAnalysisAdapter::loadImageAnalysis(const QString &path, int devType)
{
    return m_fiskel->loadImageAnalysis(path, KivDevType(devType));
}

QString FiskelAnalysisAdapter::getAlginSettingPath() const
{
    return m_fiskel->getAlginSettingPath();
}

bool FiskelAnalysisAdapter::wantsVideoPreview(const QString &fileName) const
{
    return !ImgAnalysisFiskel::isPictureName(fileName);
}

void FiskelAnalysisAdapter::setBreviaryImg(const QImage &image)
{
    m_fiskel->setBreviaryImg(image);
}

void FiskelAnalysisAdapter::updateVoicePath(const QString &, const QString &)
{
}

void FiskelAnalysisAdapter::updateSettingToAanalysis()
{
}

void registerFiskelAnalysisWindows(AnalysisWindowRegistry &registry)
{
    registry.add({KivBelvo, KivBrenmo}, [](QWidget *parent) -> AnalysisWindowAdapter * {
        return FiskelAnalysisAdapter::create(parent);
    });
}
