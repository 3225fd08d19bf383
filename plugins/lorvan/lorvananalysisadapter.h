#pragma once

#include "imageanalysislorvan_global.h"

#include <analysiswindowadapter.h>

class AnalysisWindowRegistry;
class ImgAnalysisLorvan;

// The page's handle on a Lorvan window (device type 7): photos with a JSON
// analysis record and an alignment file; no videos, no voice notes.
class LorvanAnalysisAdapter : public AnalysisWindowAdapter
{
    Q_OBJECT

public:
    static LorvanAnalysisAdapter *create(QWidget *parent);

    QString namePrefix() const override;
    bool loadImageAnalysis(const QString &path, int devType) override;
    QString getAlginSettingPath() const override;
    bool wantsVideoPreview(const QString &) const override { return false; }
    void setBreviaryImg(const QImage &) override {}
    bool hasVoiceNotes() const override { return false; }

public slots:
    void updateVoicePath(const QString &objName, const QString &voicePath) override;
    void updateSettingToAanalysis() override;

private:
    explicit LorvanAnalysisAdapter(ImgAnalysisLorvan *window);

    ImgAnalysisLorvan *m_lorvan;
};

// Names the Lorvan window as the one that serves its device types.
IMAGEANALYSISLORVAN_EXPORT void registerLorvanAnalysisWindows(AnalysisWindowRegistry &registry);
