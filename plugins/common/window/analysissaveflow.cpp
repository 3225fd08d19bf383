// How an analysis window's state leaves it: save, save-as and the reports.

#include "analysissaveflow.h"

#include "analysissaverecord.h"
#include "analysiswindowbase.h"
#include "analysisworkerbase.h"
#include "atomicfilewriter.h"
#include "camerafileerror.h"
#include "cf.h"
#include "dialogprovider.h"
#include "filedoor.h"
#include "fileidentity.h"
#include "graphicsview.h"
#include "kitclock.h"
#include "reportdata.h"
#include "reportexporter.h"
#include "savefilechooser.h"
#include "toolpanelcontroller.h"
#include "voicenote.h"
#include "waitingbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>

#include <memory>

AnalysisSaveFlow::AnalysisSaveFlow(AnalysisWindowBase &window, AnalysisSaveSteps &steps,
                                   const QString *reportFileName)
    : m_window(window)
    , m_steps(steps)
    , m_reportFileName(reportFileName)
{
}

bool AnalysisSaveFlow::confirmClose(QWidget *parent, const QString &fileName)
{
    if (!m_steps.hasUnsavedChanges())
        return true;
    const QMessageBox::StandardButton answer =
        DialogProvider::question(parent, tr("分析"), tr("%1 有未保存的修改，是否保存").arg(fileName) + QLatin1Char('?'),
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard)
        return true;
    if (answer == QMessageBox::Save)
        return m_steps.saveChanges();   // a family may state its own
    return false;
}

bool AnalysisSaveFlow::saveChanges()
{
    m_steps.leaveEditing();
    const QString path = m_steps.openedFile();
    if (!QFileInfo(path).isFile()) {
        DialogProvider::critical(&m_window, tr("保存"), missingFileText(path));
        return false;
    }
    // Another program, or a save-as of another name for it, may have
    // written the file since the window read it: a save would put the
    // window's older picture over that without a word.
    const bool changed = !FileIdentity::of(path).unchangedSince(m_window.openedIdentity());
    if (changed) {
        switch (askChangedOnDisk(path)) {
        case ChangedAnswer::Overwrite:
            break;
        case ChangedAnswer::SaveAs:
            return saveAs();
        case ChangedAnswer::Cancel:
            return false;
        }
    }
    bool written = false;
    {
        // what the other wrote goes to the trash, as any file a save replaces
        // that the window never read
        std::unique_ptr<AtomicFileWriter::Replacement> replacement;
        if (changed && FileDoor::canTrash(path))
            replacement = std::make_unique<AtomicFileWriter::Replacement>(path, QString(), true);
        // the page reloads the file only when it really changed
        written = m_steps.writeFile(path);
    }
    if (!written)
        return false;
    m_window.rememberOpenedFile();
    m_steps.setUnsavedChanges(false);
    emit m_window.updateFileImg(m_window.objectName(), path);
    return true;
}

AnalysisSaveFlow::ChangedAnswer AnalysisSaveFlow::askChangedOnDisk(const QString &path)
{
    QMessageBox box(QMessageBox::Warning, tr("保存"),
                    CameraFileError::aboutFile(path, tr("文件在打开之后已在磁盘上被更改，是否覆盖") + QLatin1Char('?')),
                    QMessageBox::NoButton, &m_window);
    QAbstractButton *overwrite = box.addButton(tr("覆盖"), QMessageBox::DestructiveRole);
    QAbstractButton *saveAs = box.addButton(tr("另存为"), QMessageBox::AcceptRole);
    QAbstractButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(qobject_cast<QPushButton *>(cancel));
    box.setEscapeButton(cancel);
    DialogProvider::current()->execMessageBox(box);
    // a box closed otherwise cancels
    if (box.clickedButton() == overwrite)
        return ChangedAnswer::Overwrite;
    if (box.clickedButton() == saveAs)
        return ChangedAnswer::SaveAs;
    return ChangedAnswer::Cancel;
}

AnalysisWindowBase *AnalysisSaveFlow::windowHolding(const QString &target) const
{
    // a save onto target replaces the entry itself, a link as a link
    const FileIdentity replaced = FileIdentity::of(target, FileDoor::Link::Refuse);
    if (!replaced.isValid())
        return nullptr;
    for (AnalysisWindowBase *other : AnalysisWindowBase::livingWindows()) {
        const QString opened = other->openedFile();
        if (other == &m_window || opened.isEmpty())
            continue;
        if (replaced.sameFileAs(FileIdentity::of(opened, FileDoor::Link::Refuse))
            || replaced.sameFileAs(FileIdentity::of(opened)))
            return other;
    }
    return nullptr;
}

QString AnalysisSaveFlow::missingFileText(const QString &path)
{
    const QString text = tr("文件不存在，保存失败") + QLatin1Char('!');
    return path.isEmpty() ? text : CameraFileError::aboutFile(path, text);
}

void AnalysisSaveFlow::tellNotSaved(const QString &path, const QString &reason)
{
    DialogProvider::critical(m_steps.waitingCover(), tr("保存"), CameraFileError::saveFailed(path, reason));
}


bool AnalysisSaveFlow::saveAs()
{
    m_steps.leaveEditing();
    const QString name = m_steps.saveAsModelName();
    const QString source = m_steps.openedFile();
    if (name.isEmpty() || source.isEmpty())
        return false;
    const bool video = m_steps.showsVideo();
    if (video && !QFileInfo(source).isFile()) {
        DialogProvider::critical(&m_window, tr("另存为"), missingFileText(source));
        return false;
    }
    const QString title = video ? tr("另存为") : tr("保存文件");
    const QString suffix = m_steps.saveAsSuffix();
    // The question about replacing is asked below, naming every file
    // replaced, not only the name the dialog knows of.
    const SaveFileChooser::Choice choice =
        SaveFileChooser::choose(&m_window, title, source, {name + QStringLiteral(" (*") + suffix + QLatin1Char(')')},
                                {suffix}, QFileDialog::DontConfirmOverwrite);
    if (choice.isEmpty())
        return false;
    // Another window shows the target: replaced under it, its next save
    // would put its older picture back over this one.
    if (AnalysisWindowBase *other = windowHolding(choice.path)) {
        DialogProvider::warning(&m_window, title,
                                CameraFileError::aboutFile(choice.path,
                                                           tr("它已在另一个窗口中打开（%1），不能替换。请先关闭那个窗口，或另选一个文件名。")
                                                               .arg(QFileInfo(other->openedFile()).fileName())));
        return false;
    }
    // Saved onto the file it opened (by whatever name), the window's edits
    // are in that file as a save would have put them.
    const bool ontoItself = FileIdentity::of(choice.path, FileDoor::Link::Refuse)
                                .sameFileAs(FileIdentity::of(source, FileDoor::Link::Refuse));
    // The target's voice note was recorded for the picture being replaced
    // (or is a stranger's): it goes with the old picture, and the new
    // picture stands with its own note, which a family keeping notes copies
    // along in writeFile, or with none. A note that is the very note the new
    // picture takes along (the opened file's own, a link to it) stays, and
    // the new picture claims it.
    const QString targetNote = VoiceNote::pathFor(choice.path);
    const bool noteReplaced = !ontoItself && !FileIdentity::same(targetNote, m_steps.carriedNote());
    // A link is named by its own name, dangling or not, whatever it names (a
    // folder too): the commit puts it in the trash as what it is. A folder
    // at the note's name is no note and stays.
    QStringList replaced;
    if (QFileInfo::exists(choice.path) || FileDoor::isLink(choice.path))
        replaced << choice.path;
    if (noteReplaced
        && (FileDoor::isLink(targetNote) || (QFileInfo::exists(targetNote) && !QFileInfo(targetNote).isDir())))
        replaced << targetNote;
    const bool toTrash = replaced.isEmpty() || FileDoor::canTrash(replaced.first());
    if (!replaced.isEmpty()) {
        QStringList names;
        for (const QString &path : qAsConst(replaced))
            names << QFileInfo(path).fileName();
        const QString question =
            toTrash ? tr("以下文件将被替换并移到回收站，是否继续") + QLatin1Char('?')
                    : tr("无法移到回收站。要永久删除以下文件吗？");
        if (DialogProvider::question(&m_window, title, question + QLatin1Char('\n') + names.join(QLatin1Char('\n')),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return false;
    }
    // the window stays on the file it opened
    bool written = false;
    {
        // The commit that puts the new picture in place sets the old note
        // aside under the picture's tag and keeps the old picture in the
        // trash; the old note follows it there once the new one is whole.
        AtomicFileWriter::Replacement replacement(choice.path, noteReplaced ? targetNote : QString(), toTrash);
        written = m_steps.writeFile(choice.path);
    }
    if (!written)
        return false;
    emit m_window.updateToSaveFileDir(choice.path.left(choice.path.lastIndexOf(QLatin1Char('/')) + 1));
    // none is left unsaved and the page shows the new picture
    if (ontoItself) {
        m_window.rememberOpenedFile();
        m_steps.setUnsavedChanges(false);
        emit m_window.updateFileImg(m_window.objectName(), source);
    }
    return true;
}

void AnalysisSaveFlow::bringInReadings()
{
    QPointer<AnalysisWindowBase> alive(&m_window);
    // Two rounds: the first hands over what the worker had posted (a frame,
    // the colour bar's range, readings), and a frame handed to the view asks
    // for the readings of every tool anew; the second hands those over.
    for (int round = 0; round < 2 && alive; ++round) {
        auto *worker = qobject_cast<AnalysisWorkerBase *>(m_window.workerObject());
        // a worker on the GUI thread answers each request as it is made
        if (!worker || !m_window.isWorkerRunning())
            return;
        // everything asked of the worker before has been answered and posted
        AnalysisSaveRecord::waitForWorker(worker, true);
        QList<QPointer<QObject>> receivers{QPointer<QObject>(&m_window)};
        for (QObject *child : m_window.findChildren<QObject *>())
            receivers.append(child);
        for (const QPointer<QObject> &receiver : qAsConst(receivers)) {
            if (receiver)
                QCoreApplication::sendPostedEvents(receiver, QEvent::MetaCall);
        }
    }
}

bool AnalysisSaveFlow::takeFirstPicture()
{
    if (m_steps.showsVideo())
        return true;
    GraphicsView *view = m_steps.thermalViewOf();
    if (!view)
        return false;
    if (!view->getBgImg().isNull()) {
        bringInReadings();
        return true;
    }
    // the window and its worker may go while the events run below
    QPointer<AnalysisWindowBase> alive(&m_window);
    QPointer<GraphicsView> shown(view);
    const QDeadlineTimer deadline = KitClock::answerDeadline(PictureWaitMs);
    for (;;) {
        auto *worker = qobject_cast<AnalysisWorkerBase *>(m_window.workerObject());
        if (!worker)
            return false;
        const auto render = [worker] {
            worker->requestRender();
            worker->ImageAnalysisUpdate();
        };
        if (m_window.isWorkerRunning()) {
            QMetaObject::invokeMethod(worker, render, Qt::BlockingQueuedConnection);
            // the picture is posted to this window (updateIrImage is queued
            // across the threads): delivered now, with what was posted to it
            // before
            QCoreApplication::sendPostedEvents(&m_window, QEvent::MetaCall);
        } else {
            render();
        }
        if (!view->getBgImg().isNull()) {
            bringInReadings();
            return true;
        }
        if (deadline.hasExpired())
            return false;
        // the events run for 20 ms of real time between two asks (part of
        // the wait for the worker's answer, so never shortened into a spin);
        // it ends early when the window goes
        WaitingBox::waitForAnswer([&alive, &shown] { return !alive || !shown; }, 20);
        if (!alive || !shown)
            return false;
        if (!view->getBgImg().isNull()) {
            bringInReadings();
            return true;
        }
    }
}

bool AnalysisSaveFlow::pictureReadyForSave()
{
    if (takeFirstPicture())
        return true;
    qWarning() << "no picture to save for" << m_steps.openedFile();
    tellNotSaved(m_steps.openedFile(), CameraFileError::noPicture());
    return false;
}

// Reports

void AnalysisSaveFlow::exportReport()
{
    m_steps.leaveEditing();
    const ReportFamily *family = m_steps.reportFamily();
    if (!family || !m_steps.isFileOpen())
        return;
    const int devType = m_steps.reportDevType();
    ReportExporter::exportReport(&m_window, *family, devType, &m_reportDir, [this, family, devType] {
        takeFirstPicture();
        ReportData data;
        ReportExporter::fillCommon(&data, *family, devType, m_steps.reportFrameSize());
        const ToolPanelController::Parts &parts = m_window.toolPanel()->parts();
        data.fileName = *m_reportFileName;
        data.shotTimeRaw = m_window.getAnalysisFileInfo()->shotTimeRaw;
        data.emissivity = parts.record->getEmissivity();
        data.qrCode = m_window.getAnalysisFileInfo()->qrCode;
        data.notes = m_window.getAnalysisFileInfo()->notes;
        ReportExporter::fillResults(&data, m_window.toolPanel()->results(), m_window.toolPanel()->tempUnit());
        m_steps.fillReport(&data);
        return data;
    });
}

void AnalysisSaveFlow::exportCsv()
{
    m_steps.leaveEditing();
    const ReportFamily *family = m_steps.reportFamily();
    if (!family || !m_steps.isFileOpen())
        return;
    const int devType = m_steps.reportDevType();
    ReportExporter::exportCsv(&m_window, *family, devType, &m_csvDir, [this](QVector<float> *frame, QSize *size) {
        auto *worker = qobject_cast<AnalysisWorkerBase *>(m_window.workerObject());
        if (!worker)
            return false;
        // a turn just made may still be on its way to the worker
        const AnalysisWorkerBase::FrameSnapshot frames =
            AnalysisSaveRecord::settledFrames(worker, m_window.isWorkerRunning());
        *frame = frames.viewFrame;
        *size = frames.viewSize;
        return !frame->isEmpty();
    });
}

void AnalysisSaveFlow::exportDirChanged()
{
    m_reportDir = *CF::GRTE_PDFPath();
    m_csvDir = m_reportDir;
}



