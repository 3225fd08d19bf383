#pragma once

#include "imageanalysisfiskel_global.h"

#include <analysiswindowadapter.h>

class AnalysisWindowRegistry;
class ImgAnalysisFiskel;

// The page's handle on a Fiskel-family window (device types 9 and 10):
// photos (".jpg" in any letter case) with an alignment file, and videos
// with their first frame as preview. No voice notes.
class FiskelAnalysisAdapter : public AnalysisWindowAdapter
{
    Q_OBJECT

public:
    static FiskelAnalysisAdapter *create(QWidget *parent);

    QString namePrefix() const override;
    bool loadImageAnalysis(const QString &path, int devType) override;
    QString getAlginSettingPath() const override;
    bool wantsVideoPreview(const QString &fileName) const override;
    void setBreviaryImg(const QImage &image) override;
    bool hasVoiceNotes() const override { return false; }

public slots:
    void updateVoicePath(const QString &objName, const QString &voicePath) override;
    void updateSettingToAanalysis() override;

private:
    explicit FiskelAnalysisAdapter(ImgAnalysisFiskel *window);

    ImgAnalysisFiskel *m_fiskel;
};

// Names the Fiskel window as the one that serves its device types.
IMAGEANALYSISFISKEL_EXPORT void registerFiskelAnalysisWindows(AnalysisWindowRegistry &registry);
