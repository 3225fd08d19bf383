#pragma once

#include "analysiswindowadapter.h"
#include "plugincommon_global.h"

// The page's handle on a family window: each call goes to the window's own
// step of the plug-in contract (AnalysisWindowBase::loadImageAnalysis and
// the rest), so a family states its differences on its window and
// registers it, for the device types whose catalogue rows name it, with
//   registry.add("Family", [](QWidget *p) { return new FamilyWindowAdapter(new Window(p), "Prefix"); });
class PLUGINCOMMON_EXPORT FamilyWindowAdapter : public AnalysisWindowAdapter
{
    Q_OBJECT

public:
    // Takes the new window (no other owner yet) and becomes its child;
    // namePrefix is the family part of the window's object name.
    FamilyWindowAdapter(AnalysisWindowBase *window, const QString &namePrefix);

    QString namePrefix() const override { return m_namePrefix; }
    bool loadImageAnalysis(const QString &path, int devType) override;
    QString getAlginSettingPath() const override;
    bool wantsVideoPreview(const QString &fileName) const override;
    void setBreviaryImg(const QImage &image) override;
    bool hasVoiceNotes() const override;

public slots:
    void updateVoicePath(const QString &objName, const QString &voicePath) override;
    void updateSettingToAanalysis() override;

private:
    QString m_namePrefix;
};
