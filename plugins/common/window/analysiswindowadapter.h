#pragma once

#include "plugincommon_global.h"

#include <QImage>
#include <QObject>
#include <QString>

class AnalysisWindowBase;

// The image-analysis page's handle on one plug-in window: the calls of the
// plug-in contract that each family spells its own way (loading, the
// alignment file, the video preview, voice notes, the unit refresh). What
// all families share (file texts, resize nudge, notes and QR slots, the
// signals to the page, the render-timer switch) the page reaches on the
// window itself.
//
// The adapter is a child of its window and dies with it, so connections to
// its slots end with the window. Each family makes its windows through its
// own subclass and names it in an AnalysisWindowRegistry. GUI thread only.
class PLUGINCOMMON_EXPORT AnalysisWindowAdapter : public QObject
{
    Q_OBJECT

public:
    explicit AnalysisWindowAdapter(AnalysisWindowBase *window);
    ~AnalysisWindowAdapter() override;

    AnalysisWindowBase *window() const { return m_window; }

    // The family part of the window's object name ("Tavelo", "fiskel", ...).
    virtual QString namePrefix() const = 0;
    // Opens the file; false when the window cannot show it (the page then
    // deletes the window).
    virtual bool loadImageAnalysis(const QString &path, int devType) = 0;
    // The alignment file the page deletes when it is destroyed; empty when
    // the family leaves none to the page.
    virtual QString getAlginSettingPath() const = 0;
    // Whether the window shows a video's first frame for this file name.
    virtual bool wantsVideoPreview(const QString &fileName) const = 0;
    virtual void setBreviaryImg(const QImage &image) = 0;
    // Whether the family keeps voice notes (the page's recorder and player).
    virtual bool hasVoiceNotes() const = 0;

public slots:
    // Keyed by object name as the window's own slots are.
    virtual void updateVoicePath(const QString &objName, const QString &voicePath) = 0;
    // The temperature unit changed in the settings.
    virtual void updateSettingToAanalysis() = 0;

private:
    AnalysisWindowBase *m_window;
};
