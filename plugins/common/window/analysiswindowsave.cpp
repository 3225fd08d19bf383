// AnalysisWindowBase: unsaved changes, save and save-as, the reports and
// the restore.

#include "analysiswindowbase.h"

#include "analysissaverecord.h"
#include "analysisworkerbase.h"
#include "atomicfilewriter.h"
#include "camerafileerror.h"
#include "cf.h"
#include "filedoor.h"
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
        DialogProvider::critical(this, tr("保存"), missingFileText(path));
        return false;
    }
    // the page reloads the file only when it really changed
    if (!writeFile(path))
        return false;
    m_unsaved = false;
    emit updateFileImg(objectName(), path);
    return true;
}

QString AnalysisWindowBase::missingFileText(const QString &path)
{
    const QString text = tr("文件不存在，保存失败") + QLatin1Char('!');
    return path.isEmpty() ? text : CameraFileError::aboutFile(path, text);
}

void AnalysisWindowBase::tellNotSaved(const QString &path, const QString &reason)
{
    DialogProvider::critical(waitingCover(), tr("保存"), CameraFileError::saveFailed(path, reason));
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
        DialogProvider::critical(this, tr("另存为"), missingFileText(source));
        return;
    }
    const QString title = video ? tr("另存为") : tr("保存文件");
    const QString suffix = saveAsSuffix();
    // The question about replacing is asked below, naming every file
    // replaced, not only the name the dialog knows of.
    const SaveFileChooser::Choice choice =
        SaveFileChooser::choose(this, title, source, {name + QStringLiteral(" (*") + suffix + QLatin1Char(')')},
                                {suffix}, QFileDialog::DontConfirmOverwrite);
    if (choice.isEmpty())
        return;
    // The target's voice note was recorded for the picture being replaced
    // (or is a stranger's): it goes with the old picture, and the new
    // picture stands with its own note, which a family keeping notes copies
    // along in writeFile, or with none. A target whose note name is the
    // opened file's own keeps it.
    const QString targetNote = VoiceNote::pathFor(choice.path);
    const bool noteReplaced =
        QFileInfo(targetNote).absoluteFilePath() != QFileInfo(VoiceNote::pathFor(source)).absoluteFilePath();
    QStringList replaced;
    if (QFileInfo::exists(choice.path))
        replaced << choice.path;
    if (noteReplaced && (QFileInfo::exists(targetNote) || QFileInfo(targetNote).isSymLink())
        && !QFileInfo(targetNote).isDir())
        replaced << targetNote;
    const bool toTrash = replaced.isEmpty() || FileDoor::canTrash(replaced.first());
    if (!replaced.isEmpty()) {
        QStringList names;
        for (const QString &path : qAsConst(replaced))
            names << QFileInfo(path).fileName();
        const QString question =
            toTrash ? tr("以下文件将被替换并移到回收站，是否继续") + QLatin1Char('?')
                    : tr("无法移到回收站。要永久删除以下文件吗？");
        if (DialogProvider::question(this, title, question + QLatin1Char('\n') + names.join(QLatin1Char('\n')),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return;
    }
    // the window stays on the file it opened
    bool written = false;
    {
        // The commit that puts the new picture in place sets the old note
        // aside under the picture's tag and keeps the old picture in the
        // trash; the old note follows it there once the new one is whole.
        AtomicFileWriter::Replacement replacement(choice.path, noteReplaced ? targetNote : QString(), toTrash);
        written = writeFile(choice.path);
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
