#pragma once

#include "plugincommon_global.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>

class AnalysisFileInfo;
class AnalysisWindowBase;
class GraphicsView;
struct ReportData;
struct ReportFamily;
class QWidget;

// The steps of a window that a save, a save-as and a report run: the
// window's members of the same names, which state the contracts
// (AnalysisWindowBase implements them, a family overrides its own).
class PLUGINCOMMON_EXPORT AnalysisSaveSteps
{
public:
    virtual QString openedFile() const = 0;
    virtual bool hasUnsavedChanges() const = 0;
    virtual void setUnsavedChanges(bool unsaved) = 0;
    virtual bool saveChanges() = 0;
    virtual void leaveEditing() = 0;
    virtual bool writeFile(const QString &path) = 0;
    virtual QString carriedNote() const = 0;
    virtual bool showsVideo() const = 0;
    virtual QString saveAsModelName() const = 0;
    virtual QString saveAsSuffix() const = 0;
    virtual bool isFileOpen() const = 0;
    virtual const ReportFamily *reportFamily() const = 0;
    virtual int reportDevType() const = 0;
    virtual QSize reportFrameSize() const = 0;
    virtual void fillReport(ReportData *data) = 0;
    virtual QWidget *waitingCover() = 0;
    virtual GraphicsView *thermalViewOf() const = 0;

protected:
    ~AnalysisSaveSteps() = default;
};

// How an analysis window's state leaves it: the save into the opened file,
// save-as to a new one (with the replace question and the trash), the
// PDF/Word report and the CSV file, and the wait for the first picture
// that a save or a report writes. It runs the window's steps (steps) and
// tells the page through the window's signals (window, also the dialogs'
// parent and where the worker is found); the report names the file as
// reportFileName holds it. The contracts are stated at the window's members
// of the same names (AnalysisWindowBase). GUI thread only.
class PLUGINCOMMON_EXPORT AnalysisSaveFlow
{
    // the window's texts, under its name in the translations
    Q_DECLARE_TR_FUNCTIONS(AnalysisWindowBase)

public:
    AnalysisSaveFlow(AnalysisWindowBase &window, AnalysisSaveSteps &steps, const QString *reportFileName);

    bool confirmClose(QWidget *parent, const QString &fileName);
    bool saveChanges();
    // True when the window's state was written to the file chosen.
    bool saveAs();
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
    // What the user wants done with the opened file that changed on disk
    // since the window read it.
    enum class ChangedAnswer { Overwrite, SaveAs, Cancel };
    ChangedAnswer askChangedOnDisk(const QString &path);
    // The other window of the program that has target open (target's own
    // entry, or the file it leads to), or null.
    AnalysisWindowBase *windowHolding(const QString &target) const;

    // The view asks the worker for the tools' readings as tools and frames
    // come, and the worker posts its answers (readings, frames, the colour
    // bar's range) to the window's objects; a save clicked in between would
    // draw the tools without their values, and the next save with them.
    // Waits until the worker has answered everything asked of it and hands
    // the answers over. The worker never waits for the GUI thread.
    void bringInReadings();

    AnalysisWindowBase &m_window;
    AnalysisSaveSteps &m_steps;
    const QString *m_reportFileName;
    // where the report and CSV dialogs start (empty until used)
    QString m_reportDir;
    QString m_csvDir;
};
