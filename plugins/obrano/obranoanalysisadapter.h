#pragma once

#include "imageanalysisobrano_global.h"

#include <analysiswindowadapter.h>

class AnalysisWindowRegistry;
class ImgAnalysisObrano;

// The page's handle on an Obrano window (device type 2): photos (".bmp")
// with an alignment file; no videos and no voice notes.
class ObranoAnalysisAdapter : public AnalysisWindowAdapter
{
    Q_OBJECT

public:
    // A new window with parent and its adapter.
    static ObranoAnalysisAdapter *create(QWidget *parent);

    QString namePrefix() const override;
    bool loadImageAnalysis(const QString &path, int devType) override;
    QString getAlginSettingPath() const override;
    bool wantsVideoPreview(const QString &) const override { return false; }
    void setBreviaryImg(const QImage &) override {}
    bool hasVoiceNotes() const override { return false; }

public slots:
    void updateVoicePath(const QString &, const QString &) override {}
    void updateSettingToAanalysis() override;

private:
    explicit ObranoAnalysisAdapter(ImgAnalysisObrano *window);

    ImgAnalysisObrano *m_obrano;
};

// Names the Obrano window as the one that serves its device types.
IMAGEANALYSISOBRANO_EXPORT void registerObranoAnalysisWindows(AnalysisWindowRegistry &registry);
