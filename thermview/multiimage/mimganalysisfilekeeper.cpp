/*
 * Carries an analysis between the page and its file and tracks whether the two differ. Opening a
 * file picks a path, reads it on the pool into plain fields, asks about unsaved changes and only
 * then swaps in a new record; saving finds a path, copies the note out of the text edit and
 * writes. m_modified feeds both the star in the name label and the question about unsaved changes.
 * A successful read deletes the old record, so callers must fetch data() again afterwards instead
 * of keeping the pointer.
 */
#include "mimganalysisfilekeeper.h"

#include "mimganalysisdata.h"
#include "mimganalysisform.h"
#include "mimganalysiswidget.h"
#include "mimgmanager.h"
#include "mimgwaitcover.h"

#include <besideevents.h>
#include <camerafileerror.h>
#include <cf.h>
#include <dialogprovider.h>
#include <savefilechooser.h>
#include <waitingbox.h>

#include <QDir>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>

#include <optional>

namespace {

// The same cut that saveFile() makes for fileName: "/a/b.json" gives "b.json", and a path without
// a slash comes back whole, as lastIndexOf() then gives -1.
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

// The page is the parent of both the keeper and the record. The pool is held by reference, so it
// has to outlive every readChosen() call.
MImgAnalysisFileKeeper::MImgAnalysisFileKeeper(MImgAnalysisWidget *page, MImgAnalysisForm *form,
                                               DetachedPool &reads)
    : QObject(page)
    , m_page(page)
    , m_form(form)
    , m_data(new MImgAnalysisData(page))
    , m_reads(reads)
{
}

void MImgAnalysisFileKeeper::markChanged()
{
    m_modified = true;
    updateNameLabel();
}

void MImgAnalysisFileKeeper::markUnchanged()
{
    m_modified = false;
    updateNameLabel();
}

void MImgAnalysisFileKeeper::noteEdited()
{
    if (!m_loading)
        markChanged();
}

void MImgAnalysisFileKeeper::updateNameLabel()
{
    // never saved: the stand-in name, marked while there are pictures to save
    const QString path = m_data->filePath();
    if (path.isEmpty()) {
        m_form->fNamelabelV->setText(!m_data->filePaths().isEmpty() ? QStringLiteral("temp.json *")
                                                                  : QStringLiteral("temp.json"));
        return;
    }
    m_form->fNamelabelV->setText(fileNameOf(path) + (m_modified ? QStringLiteral(" *") : QString()));
}

bool MImgAnalysisFileKeeper::hasUnsavedChanges() const
{
    // an empty analysis cannot be saved, so it has nothing to lose
    return m_modified && gMImgManager.imgCount() > 0;
}

// True means the caller may drop the analysis. The answer Save counts only when save() succeeded:
// a cancelled file dialog or a failed write gives false, and the changes stay on the page.
bool MImgAnalysisFileKeeper::confirmDiscard()
{
    if (!hasUnsavedChanges())
        return true;
    const QMessageBox::StandardButton answer = DialogProvider::question(
        m_page, tr("多图分析"), tr("多图分析有未保存的修改，是否保存") + QLatin1Char('?'),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard)
        return true;
    if (answer == QMessageBox::Save)
        return save();
    return false;
}

bool MImgAnalysisFileKeeper::readChosen()
{
    const QString path = DialogProvider::current()->getOpenFileName(m_page, tr("打开"), *CF::GRTE_MimgFilePath(),
                                                                    QStringLiteral("*.json"));
    if (path.isEmpty())
        return false;
    // Read into a new record first: a file that is not an analysis leaves
    // the page and its analysis as they are.
    struct Read
    {
        bool ok = false;
        MImgAnalysisData::Fields fields;
        QString message;
    };
    // Events are handled while the file is read, and the page may be destroyed in them, taking
    // this object along; no member may be touched before alive is tested.
    const QPointer<MImgAnalysisFileKeeper> alive(this);
    // The path is copied in and the result comes back by value, so the worker shares no object
    // with the GUI thread.
    const std::optional<Read> read = runBesideEventsOn(m_reads, [path] {
        Read r;
        r.ok = MImgAnalysisData::readFileFields(path, &r.fields, &r.message);
        return r;
    });
    if (!alive || !read)
        return false;
    // A bad file is reported before the question about unsaved changes, which is thus asked only
    // when there is something to replace them with.
    if (!read->ok) {
        DialogProvider::critical(m_page, tr("打开"), read->message);
        return false;
    }
    // the analysis shown goes away with the one read
    if (!confirmDiscard())
        return false;
    auto *record = new MImgAnalysisData(m_page);
    record->takeFileFields(path, read->fields);
    delete m_data;
    m_data = record;
    // setPlainText() emits textChanged at once, which comes back through the page's slot to
    // noteEdited(); without the flag a file just opened would count as changed.
    m_loading = true;
    m_form->noteTextEdit->setPlainText(m_data->note());
    m_loading = false;
    return true;
}

bool MImgAnalysisFileKeeper::save()
{
    if (m_page->imgCount() == 0) {
        DialogProvider::critical(m_page, tr("保存"), tr("当前分析图片数量为0，无法保存!"));
        return false;
    }
    QString path = m_data->filePath();
    if (path.isEmpty()) {
        path = chooseFile(tr("保存"));
        if (path.isEmpty())
            return false;
    }
    return saveTo(path);
}

void MImgAnalysisFileKeeper::saveAs()
{
    if (m_data->filePaths().isEmpty()) {
        DialogProvider::critical(m_page, tr("多图分析"), tr("当前分析图片数量为0，无法保存!"));
        return;
    }
    const QString path = chooseFile(tr("另存"));
    if (path.isEmpty())
        return;
    saveTo(path);
}

QString MImgAnalysisFileKeeper::chooseFile(const QString &title)
{
    // the dialog offers the analysis' own name; a name typed without the
    // suffix gets it, or the open dialog (which lists "*.json") would not
    // show the file
    const QString name = m_data->filePath().isEmpty() ? QStringLiteral("temp.json") : fileNameOf(m_data->filePath());
    const QString start = QDir(*CF::GRTE_MimgFilePath()).filePath(name);
    const SaveFileChooser::Choice choice =
        SaveFileChooser::choose(m_page, title, start, {QStringLiteral("(*.json)")}, {QStringLiteral(".json")});
    if (choice.isEmpty())
        return QString();
    // With a suffix added the path is no longer the name typed, "run" having become "run.json", so
    // the consent to replace a file is sought for the final path.
    if (choice.suffixAdded && !SaveFileChooser::confirmReplace(m_page, title, choice.path))
        return QString();
    return choice.path;
}

bool MImgAnalysisFileKeeper::saveTo(const QString &path)
{
    WaitingBox box(mimgWaitCover(m_page));
    box.raise();
    box.show();
    WaitingBox::sleep(200);
    // Text typed into the note reaches the record only here, so this has to come before
    // saveFile().
    m_data->setNote(m_form->noteTextEdit->toPlainText());
    QString message;
    if (!m_data->saveFile(path, &message)) {
        // Closed before the message, or the waiting box would stay up until the user had answered
        // it.
        box.close();
        DialogProvider::critical(m_page, tr("保存"), CameraFileError::saveFailed(path, message));
        return false;
    }
    // saveFile() has already stored the new path, so the label refreshed here shows the new name
    // without the star.
    markUnchanged();
    WaitingBox::sleep(200);
    box.close();
    return true;
}

QString MImgAnalysisFileKeeper::baseName() const
{
    const QString path = m_data->filePath();
    // never saved: the word for a report with the moment, so that two
    // exports of unsaved analyses do not offer one name
    if (path.isEmpty())
        return QObject::tr("报告") + QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMdd_hhmmss"));
    // Only the last suffix is dropped: "run.v2.json" gives "run.v2".
    return QFileInfo(path).completeBaseName();
}
