#pragma once

#include <QObject>
#include <QString>

class DetachedPool;
class MImgAnalysisData;
class MImgAnalysisWidget;
struct MImgAnalysisForm;

// The file an analysis of the multi-image page is kept in: which file (none
// while never saved), whether the analysis shown holds changes the file
// does not have yet, and reading and saving it. The name shown on the page
// follows the file and the changed state ("name *").
//
// GUI thread only; dialogs and messages go through DialogProvider.
class MImgAnalysisFileKeeper : public QObject
{
    Q_OBJECT
public:
    // page: where dialogs open and whose images are counted; form: its
    // widgets (the note and the name shown); reads: the page's reading
    // thread, which reads an analysis file while the page handles events.
    MImgAnalysisFileKeeper(MImgAnalysisWidget *page, MImgAnalysisForm *form, DetachedPool &reads);

    MImgAnalysisData *data() const { return m_data; }

    // See MImgAnalysisWidget::hasUnsavedChanges and confirmDiscard.
    bool hasUnsavedChanges() const;
    bool confirmDiscard();
    void markChanged();
    // The file holds what is shown (just read or saved).
    void markUnchanged();
    // The note was typed in; a note put in by reading a file is no edit.
    void noteEdited();
    // "name" or "name *" by the file and the changed state.
    void updateNameLabel();

    // Saves to the analysis' file, asking for one when it has none; false
    // when nothing was saved (the user was told why, or cancelled).
    bool save();
    // Saves to a file the user chooses.
    void saveAs();
    // Asks for an analysis file and reads it into a new record; a file that
    // is not an analysis, or the user keeping the analysis shown, leaves
    // everything as it was (false). True when the record read replaced the
    // one shown and its note is on the page; its images are the caller's
    // to load. The file is read on the page's reading thread while the GUI
    // thread handles the events other than the user's input; false also
    // when the page or the program went meanwhile.
    bool readChosen();

    // The analysis file's name without suffix, offered as the name of its
    // exports; while never saved, "Report" (translated) with the date and
    // time ("_yyyyMMdd_hhmmss").
    QString baseName() const;

private:
    // The save dialog: the analysis' name offered, ".json" added to a name
    // typed without it; empty when the user chose nothing.
    QString chooseFile(const QString &title);
    bool saveTo(const QString &path);

    MImgAnalysisWidget *m_page;
    MImgAnalysisForm *m_form;
    MImgAnalysisData *m_data;
    DetachedPool &m_reads;
    bool m_modified = false;
    bool m_loading = false; // the note is being set from a file
};
