#pragma once

#include "imageanalysistavelo_global.h"

#include <analysiswindowadapter.h>

class AnalysisWindowRegistry;
class ImgAnalySisTavelo;

// The page's handle on a Tavelo-family window (device types 3, 4 and 8):
// photos (".jpg") with an alignment file, videos (".avi") with their first
// frame as preview, and voice notes.
class TaveloAnalysisAdapter : public AnalysisWindowAdapter
{
    Q_OBJECT

public:
    // A new window with parent and its adapter.
    static TaveloAnalysisAdapter *create(QWidget *parent);

    QString namePrefix() const override;
    bool loadImageAnalysis(const QString &path, int devType) override;
    QString getAlginSettingPath() const override;
    bool wantsVideoPreview(const QString &fileName) const override;
    void setBreviaryImg(const QImage &image) override;
    bool hasVoiceNotes() const override { return true; }

public slots:
    void updateVoicePath(const QString &objName, const QString &voicePath) override;
    void updateSettingToAanalysis() override;

private:
    explicit TaveloAnalysisAdapter(ImgAnalySisTavelo *window);

    ImgAnalySisTavelo *m_tavelo;
};

// Names the Tavelo window as the one that serves its device types.
IMAGEANALYSISTAVELO_EXPORT void registerTaveloAnalysisWindows(AnalysisWindowRegistry &registry);
