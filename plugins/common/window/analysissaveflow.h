#pragma once

#include "plugincommon_global.h"

#include <QCoreApplication>
#include <QString>

class AnalysisWindowBase;
class QWidget;

// How an analysis window's state leaves it: the save into the opened file,
// save-as to a new one (with the replace question and the trash), the
// PDF/Word report and the CSV file, and the wait for the first picture
// that a save or a report writes. The family's steps (writeFile,
// leaveEditing, reportFamily, fillReport, ...) are the window's; the
// contracts are stated at the window's members of the same names
// (AnalysisWindowBase). GUI thread only.
class PLUGINCOMMON_EXPORT AnalysisSaveFlow
{
    // the window's texts, under its name in the translations
    Q_DECLARE_TR_FUNCTIONS(AnalysisWindowBase)

public:
    explicit AnalysisSaveFlow(AnalysisWindowBase &window);

    bool confirmClose(QWidget *parent, const QString &fileName);
    bool saveChanges();
    void saveAs();
    static QString missingFileText(const QString &path);
    void tellNotSaved(const QString &path, const QString &reason);

    bool takeFirstPicture();
    static constexpr int PictureWaitMs = 30000;
    bool pictureReadyForSave();

    void exportReport();
    void exportCsv();
    // Both report dialogs start in the settings' export folder.
    void exportDirChanged();

private:
    // The view asks the worker for the tools' readings as tools and frames
    // come, and the worker posts its answers (readings, frames, the colour
    // bar's range) to the window's objects; a save clicked in between would
    // draw the tools without their values, and the next save with them.
    // Waits until the worker has answered everything asked of it and hands
    // the answers over. The worker never waits for the GUI thread.
    void bringInReadings();

    AnalysisWindowBase &m_window;
    // where the report and CSV dialogs start (empty until used)
    QString m_reportDir;
    QString m_csvDir;
};
