#pragma once

#include "imageanalysisressik_global.h"

#include <analysiswindowadapter.h>

class AnalysisWindowRegistry;
class ImgAnalySis;

// The page's handle on a Ressik window (device types 0 and 1): photos only,
// no alignment file, no video, the voice flag carried but no recorder.
class RessikAnalysisAdapter : public AnalysisWindowAdapter
{
    Q_OBJECT

public:
    // A new window with parent and its adapter.
    static RessikAnalysisAdapter *create(QWidget *parent);

    QString namePrefix() const override;
    bool loadImageAnalysis(const QString &path, int devType) override;
    QString getAlginSettingPath() const override { return QString(); }
    bool wantsVideoPreview(const QString &) const override { return false; }
    void setBreviaryImg(const QImage &) override {}
    bool hasVoiceNotes() const override { return false; }

public slots:
    void updateVoicePath(const QString &objName, const QString &voicePath) override;
    void updateSettingToAanalysis() override;

private:
    explicit RessikAnalysisAdapter(ImgAnalySis *window);

    ImgAnalySis *m_ressik;
};

// Names the Ressik window as the one that serves its device types.
IMAGEANALYSISRESSIK_EXPORT void registerRessikAnalysisWindows(AnalysisWindowRegistry &registry);
