// AnalysisWindowBase: unsaved changes, save and save-as, the reports and
// the restore.

#include "analysiswindowbase.h"

#include "analysissaverecord.h"
#include "analysisworkerbase.h"
#include "atomicfilewriter.h"
#include "cf.h"
#include "reportdata.h"
#include "reportexporter.h"
#include "dialogprovider.h"
#include "savefilechooser.h"
#include "toolpanelcontroller.h"
#include "undostack.h"
#include "waitingbox.h"
#include "voicenote.h"

#include <QLabel>
#include <QListWidget>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

void AnalysisWindowBase::markEdited()
{
    if (!loading)
        m_unsaved = true;
}

bool AnalysisWindowBase::confirmClose(QWidget *parent, const QString &fileName)
{
    if (!m_unsaved)
        return true;
    const QMessageBox::StandardButton answer =
        DialogProvider::question(parent, tr("分析"), tr("%1 有未保存的修改，是否保存").arg(fileName) + QLatin1Char('?'),
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard)
        return true;
    if (answer == QMessageBox::Save)
        return saveChanges();
    return false;
}

bool AnalysisWindowBase::saveChanges()
{
    leaveEditing();
    const QString path = openedFile();
    if (!QFileInfo(path).isFile()) {
        DialogProvider::critical(this, tr("保存"), tr("文件不存在，保存失败") + QLatin1Char('!'));
        return false;
    }
    // the page reloads the file only when it really changed
    if (!writeFile(path))
        return false;
    m_unsaved = false;
    emit updateFileImg(objectName(), path);
    return true;
}

void AnalysisWindowBase::saveMClicked()
{
    saveChanges();
}

void AnalysisWindowBase::toSaveMClicked()
{
    leaveEditing();
    const QString name = saveAsModelName();
    const QString source = openedFile();
    if (name.isEmpty() || source.isEmpty())
        return;
    const bool video = showsVideo();
    if (video && !QFileInfo(source).isFile()) {
        DialogProvider::critical(this, tr("另存为"), tr("文件不存在，保存失败") + QLatin1Char('!'));
        return;
    }
    const QString title = video ? tr("另存为") : tr("保存文件");
    const QString suffix = saveAsSuffix();
    const SaveFileChooser::Choice choice = SaveFileChooser::choose(
        this, title, source, {name + QStringLiteral(" (*") + suffix + QLatin1Char(')')}, {suffix});
    if (choice.isEmpty())
        return;
    // the dialog confirmed replacing only the name as typed
    if (choice.suffixAdded && !SaveFileChooser::confirmReplace(this, title, choice.path))
        return;
    // The target's voice note was recorded for the picture being replaced:
    // it is set aside before the write and goes once the new picture is in
    // place (back on failure), so the new picture stands with its own note,
    // which a family keeping notes copies along in writeFile, or with none.
    // A target whose note name is the opened file's own keeps it.
    const QString targetNote = VoiceNote::pathFor(choice.path);
    QString asideNote;
    if (QFileInfo(targetNote).absoluteFilePath() != QFileInfo(VoiceNote::pathFor(source)).absoluteFilePath()) {
        const QFileInfo old(targetNote);
        if ((old.exists() || old.isSymLink()) && !old.isDir()) {
            asideNote = AtomicFileWriter::moveAside(targetNote, AtomicFileWriter::newTag());
            if (asideNote.isEmpty()) {
                qWarning() << "the old voice note could not be moved aside:" << targetNote;
                DialogProvider::critical(this, title, tr("保存失败") + QLatin1Char('!'));
                return;
            }
        }
    }
    // the window stays on the file it opened
    const bool written = writeFile(choice.path);
    if (!asideNote.isEmpty()) {
        if (written)
            QFile::remove(asideNote);
        else if (!AtomicFileWriter::moveBack(asideNote, targetNote))
            qWarning() << "the old voice note could not be put back:" << asideNote << "->" << targetNote;
    }
    if (written)
        emit updateToSaveFileDir(choice.path.left(choice.path.lastIndexOf(QLatin1Char('/')) + 1));
}

// Reports

void AnalysisWindowBase::exportMClicked()
{
    leaveEditing();
    const ReportFamily *family = reportFamily();
    if (!family || !isFileOpen())
        return;
    const int devType = reportDevType();
    ReportExporter::exportReport(this, *family, devType, &reportDir, [this, family, devType] {
        takeFirstPicture();
        ReportData data;
        ReportExporter::fillCommon(&data, *family, devType, reportFrameSize());
        const ToolPanelController::Parts &parts = panel->parts();
        data.fileName = openedFileName;
        data.shotTimeRaw = fileInfo.shotTimeRaw;
        data.emissivity = parts.record->getEmissivity();
        data.qrCode = fileInfo.qrCode;
        data.notes = fileInfo.notes;
        ReportExporter::fillResults(&data, panel->results(), panel->tempUnit());
        fillReport(&data);
        return data;
    });
}

void AnalysisWindowBase::excelMClicked()
{
    leaveEditing();
    const ReportFamily *family = reportFamily();
    if (!family || !isFileOpen())
        return;
    ReportExporter::exportCsv(this, *family, reportDevType(), &csvDir, [this](QVector<float> *frame, QSize *size) {
        auto *worker = qobject_cast<AnalysisWorkerBase *>(m_worker);
        if (!worker)
            return false;
        // a turn just made may still be on its way to the worker
        const AnalysisWorkerBase::FrameSnapshot frames = AnalysisSaveRecord::settledFrames(worker, isWorkerRunning());
        *frame = frames.viewFrame;
        *size = frames.viewSize;
        return !frame->isEmpty();
    });
}

void AnalysisWindowBase::toPdfDirChanged()
{
    reportDir = *CF::GRTE_PDFPath();
    csvDir = reportDir;
}

// Restore

void AnalysisWindowBase::recoverMClicked()
{
    leaveEditing();
    if (!isFileOpen())
        return;
    loading = true;
    {
        WaitingBox box(waitingCover());
        waitingBoxLet(&box, [this](WaitingBox *b) {
            b->raise();
            b->show();
            restoreSteps(b);
        });
    }
    loading = false;
    restoreFinished();
}

void AnalysisWindowBase::restorePause(bool first)
{
    const UndoStack::Policy &pace = undo->policy();
    WaitingBox::sleep(unsigned(first ? pace.restoreFirstPauseMs : pace.restorePauseMs));
}
