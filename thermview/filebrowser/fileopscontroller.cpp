/*
 * Carries out the file browser's copy, cut, paste, delete, rename and folder commands for a page
 * that it reaches through the callbacks in m_page. Copy and cut only remember paths; paste() later
 * turns them into a plan, settles name clashes, checks the free space, runs the task and empties
 * the clipboard. Deleting tries the trash first and removes for good only after the user answers
 * Yes. The album folder, free space, trash and waiting runner come from m_services, whose gaps the
 * constructor fills, so each can be replaced. After changing the disk, the commands have the page
 * list its files or folders again.
 */
#include "fileopscontroller.h"

#include "cf.h"
#include "cu.h"
#include "desktopopener.h"
#include "filedoor.h"
#include "dialogprovider.h"
#include "voicenote.h"
#include "waitingjob.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QtConcurrent>

#include <sys/stat.h>

namespace {

// Only the length counts here: folderAction() cuts this many characters off a button name to get
// the folder name.
const QString FolderButtonPrefix = QStringLiteral("DataBaSe");

// Whether path names a directory entry, a dangling link included.
bool entryExists(const QString &path)
{
    // lstat() looks at a link itself, not at what it points to. Any error gives false, not only a
    // missing entry, so a path inside a folder that may not be searched counts as absent.
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// Asked again at each use, so a later change of the album folder is picked up. A null pointer
// becomes an empty path.
QString realAlbumFolder()
{
    const QString *folder = CF::GRTE_folderPath();
    return folder ? *folder : QString();
}

// Gives -1 when the volume cannot be judged; paste() takes a negative value as "unknown" and goes
// ahead instead of reporting a lack of space.
qint64 realBytesAvailable(const QString &dir)
{
    const QStorageInfo storage(dir);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

// What a refused name may not hold, in the user's words: a file keeps a "."
// before its extension, a folder none.
QString refusedNameText(bool isFile)
{
    // The space is refused too but is spelled out in the sentences, as nobody would see it in this
    // list.
    const QString characters = QStringLiteral("/ \\ : *");
    return isFile ? QCoreApplication::translate("ImageSys", "名称不能包含空格或字符 %1，“.”只能用在扩展名前。").arg(characters)
                  : QCoreApplication::translate("ImageSys", "名称不能包含空格、“.”或字符 %1。").arg(characters);
}

} // namespace

// Passes empty Services on, so the other constructor fills in each default.
FileOpsController::FileOpsController(Page page, QObject *parent)
    : FileOpsController(std::move(page), Services(), parent)
{
}

FileOpsController::FileOpsController(Page page, Services services, QObject *parent)
    : QObject(parent)
    , m_page(std::move(page))
    , m_services(std::move(services))
{
    // Each gap is filled on its own, so a caller may replace one service and keep the rest.
    // Afterwards these four can be called without a test, unlike the callbacks of m_page, which
    // are tested before each call.
    if (!m_services.albumFolder)
        m_services.albumFolder = realAlbumFolder;
    if (!m_services.bytesAvailable)
        m_services.bytesAvailable = realBytesAvailable;
    if (!m_services.moveToTrash)
        m_services.moveToTrash = [](const QStringList &paths) { return FileDoor::moveAllToTrash(paths); };
    if (!m_services.runWaiting) {
        // The lambda copies the widget pointer instead of capturing this, so it does not depend on
        // the controller's address.
        QWidget *pageWidget = m_page.widget;
        m_services.runWaiting = [pageWidget](const std::function<void()> &task) {
            WaitingJob::run(pageWidget, task);
        };
    }
}

FileOpsController::~FileOpsController() = default;

// ----- clipboard -------------------------------------------------------------

void FileOpsController::copySelection()
{
    fillClipboard(0);
}

void FileOpsController::cutSelection()
{
    fillClipboard(1);
}

// mode is 0 for copy and 1 for cut; -1 marks an empty clipboard. With nothing selected the earlier
// clipboard stays as it was. Only paths are kept, so the files are looked at when they are pasted,
// not now.
void FileOpsController::fillClipboard(int mode)
{
    const QStringList selected = selectedPaths();
    if (selected.isEmpty())
        return;
    m_clipboardPaths = selected;
    m_clipboardDir = currentDir();
    m_clipboardMode = mode;
    emit pasteEnabledChanged(true);
}

void FileOpsController::clearClipboard()
{
    m_clipboardPaths.clear();
    m_clipboardDir.clear();
    m_clipboardMode = -1;
    emit pasteEnabledChanged(false);
}

// One copy or cut serves one paste: once the clipboard is filled, each way out of this method
// empties it, the two refusals and a lack of space included.
void FileOpsController::paste()
{
    const QString dir = currentDir();
    if (dir.isEmpty()) {
        critical(QCoreApplication::translate("ImageSys", "粘贴"), QCoreApplication::translate("ImageSys", "路径错误！"));
        clearClipboard();
        return;
    }
    if (m_page.categoryFolderListed && m_page.categoryFolderListed()) {
        critical(QCoreApplication::translate("ImageSys", "粘贴"),
                 QCoreApplication::translate("ImageSys", "分类文件夹无法粘贴！"));
        clearClipboard();
        return;
    }
    // Comes after the folder checks, so a wrong folder is reported even when the clipboard is
    // empty.
    if (m_clipboardMode == -1)
        return;

    FileOps::PastePlan plan = FileOps::planPaste(m_clipboardPaths, dir);
    if (!plan.clashes.isEmpty()) {
        // The question names what an overwrite would put in the trash: each
        // clashing picture and its note, and a stranger's note under the
        // name the pasted picture's note takes.
        QString text = QCoreApplication::translate("ImageSys", "存在重名文件");
        // Empty when the only clashes are files pasted onto themselves; the question then names no
        // file, since an overwrite would replace none.
        const QStringList replaced = replacedByOverwrite(plan.clashes, dir);
        if (!replaced.isEmpty())
            text += QStringLiteral("\n") + QCoreApplication::translate("ImageSys", "选择“覆盖”将把以下文件移到回收站：")
                    + QStringLiteral("\n") + replaced.join(QLatin1Char('\n'));
        QMessageBox box(QMessageBox::Information, QCoreApplication::translate("ImageSys", "粘贴提示"), text,
                        QMessageBox::NoButton, m_page.widget);
        QAbstractButton *overwrite =
            box.addButton(QCoreApplication::translate("ImageSys", "覆盖"), QMessageBox::AcceptRole);
        QAbstractButton *newName =
            box.addButton(QCoreApplication::translate("ImageSys", "新建"), QMessageBox::AcceptRole);
        QAbstractButton *skip = box.addButton(QCoreApplication::translate("ImageSys", "跳过"), QMessageBox::RejectRole);
        // Enter keeps every file where it is
        box.setDefaultButton(qobject_cast<QPushButton *>(skip));
        DialogProvider::current()->execMessageBox(box);
        // Closing the box counts as skipping.
        FileOps::ClashChoice choice = FileOps::ClashChoice::Skip;
        // Two buttons share AcceptRole, so the role cannot tell them apart; the clicked button
        // itself decides.
        if (box.clickedButton() == overwrite)
            choice = FileOps::ClashChoice::Overwrite;
        else if (box.clickedButton() == newName)
            choice = FileOps::ClashChoice::NewName;
        FileOps::resolveClashes(plan, choice, dir);
    }

    // Reset before the space check, so that a paste which never starts cannot report the failures
    // of an earlier one further down.
    m_lastPaste = FileOps::PasteResult();
    const qint64 available = m_services.bytesAvailable(dir);
    // Checked once the clashes are settled, so plan.bytes is read as resolveClashes() left it. An
    // unknown amount (-1) does not stop the paste.
    if (available >= 0 && available < plan.bytes) {
        const qint64 missingMb = (plan.bytes - available) / 1024 / 1024;
        critical(QCoreApplication::translate("ImageSys", "错误"),
                 QCoreApplication::translate("ImageSys", "空间不足，复制这些文件需要 %1 MB")
                     .arg(QString::number(double(missingMb), 'f', 1)));
    } else if (!plan.items.isEmpty()) {
        // A copy, so taking the trash away from it further down leaves m_services as it was for
        // the next paste.
        FileOps::PasteOptions options = m_services.pasteOptions;
        options.cut = m_clipboardMode == 1;
        options.moveToTrash = m_services.moveToTrash;
        FileOps::PasteResult result;
        // The task holds references to local variables, so runWaiting must not return before the
        // task has ended. A replacement for this service has to keep to that.
        m_services.runWaiting([&plan, &options, &result]() { result = FileOps::pasteTask(plan, options); });
        if (!result.notTrashed.isEmpty()) {
            // Where there is no trash, an overwrite replaces for good, and
            // only when the user agrees, having seen each name.
            QStringList names;
            for (const FileOps::PasteItem &item : qAsConst(result.notTrashed)) {
                for (const QString &path : {item.target, VoiceNote::pathFor(item.target)}) {
                    if (entryExists(path))
                        names << QFileInfo(path).fileName();
                }
            }
            // Only the items that could not be trashed go into the second run. Clearing notTrashed
            // means that after a No they stay unpasted, and nothing is added to failed for them.
            FileOps::PastePlan rest;
            rest.items = result.notTrashed;
            result.notTrashed.clear();
            if (DialogProvider::question(m_page.widget, QCoreApplication::translate("ImageSys", "粘贴提示"),
                                         QCoreApplication::translate("ImageSys", "无法移到回收站。要永久删除以下文件吗？")
                                             + QStringLiteral("\n") + names.join(QLatin1Char('\n')))
                == QMessageBox::Yes) {
                // With no trash callback, the second run may replace the targets for good, which
                // the user has just agreed to.
                options.moveToTrash = nullptr;
                FileOps::PasteResult more;
                m_services.runWaiting([&rest, &options, &more]() { more = FileOps::pasteTask(rest, options); });
                // Both runs are merged, so m_lastPaste and the failure message cover the whole
                // paste.
                result.pasted += more.pasted;
                result.failed += more.failed;
                result.aborted = result.aborted || more.aborted;
            }
        }
        m_lastPaste = result;
    }

    // Done before the failure message and whatever the outcome, so the list behind the box already
    // shows the files that did get through.
    relist();
    clearClipboard();
    if (!m_lastPaste.failed.isEmpty()) {
        QStringList names;
        for (const QString &path : qAsConst(m_lastPaste.failed))
            names.append(QFileInfo(path).fileName());
        // The names carry no folder, so failures of the same name in different folders would read
        // as a repetition.
        names.removeDuplicates();
        critical(QCoreApplication::translate("ImageSys", "粘贴"),
                 QCoreApplication::translate("ImageSys", "部分文件未能粘贴：%1").arg(names.join(QStringLiteral(", "))));
    }
}

QStringList FileOpsController::replacedByOverwrite(const QStringList &clashes, const QString &dir)
{
    QStringList names;
    for (const QString &source : clashes) {
        // Cleaning drops a closing "/", after which fileName() would be empty: "/a/trip/" becomes
        // "/a/trip" and gives "trip", so with dir "/b" the target is "/b/trip".
        const QString target = FileOps::joinPath(dir, QFileInfo(QDir::cleanPath(source)).fileName());
        if (FileOps::samePath(source, target))
            continue; // a file is never pasted over itself
        for (const QString &path : {target, VoiceNote::pathFor(target)}) {
            if (entryExists(path))
                names << QFileInfo(path).fileName();
        }
    }
    return names;
}

// ----- delete and rename -------------------------------------------------------

void FileOpsController::deleteSelection()
{
    const QStringList selected = selectedPaths();
    if (selected.isEmpty())
        return;
    // Each picture goes to the trash, then its voice note. What cannot go
    // there: a picture with its note (removed together), or a note alone
    // whose picture is in the trash already.
    QStringList pictures;
    QStringList notes;
    for (const QString &path : selected) {
        const QString note = VoiceNote::pathFor(path);
        // A missing picture is no failure, and its note is still tried below. When an existing
        // picture cannot be trashed, continue leaves its note alone, so the two stay together
        // until the user has answered.
        if (entryExists(path) && !moveToTrash(path)) {
            pictures << path;
            continue;
        }
        if (entryExists(note) && !moveToTrash(note))
            notes << note;
    }
    // When everything went to the trash, no question is asked at all.
    if (!pictures.isEmpty() || !notes.isEmpty()) {
        QStringList names;
        for (const QString &path : pictures) {
            names << QFileInfo(path).fileName();
            // deleteFiles() removes the note along with its picture, so the question has to name
            // it too.
            if (entryExists(VoiceNote::pathFor(path)))
                names << QFileInfo(VoiceNote::pathFor(path)).fileName();
        }
        for (const QString &note : qAsConst(notes))
            names << QFileInfo(note).fileName();
        const QString title = QCoreApplication::translate("ImageSys", "删除");
        if (DialogProvider::question(m_page.widget, title,
                                     QCoreApplication::translate("ImageSys", "无法移到回收站。要永久删除以下文件吗？")
                                         + QStringLiteral("\n") + names.join(QLatin1Char('\n')))
            == QMessageBox::Yes) {
            // The first failure ends the whole removal. With pictures a, b and c, where b cannot
            // be removed, a is gone, while b, c and the single notes stay, and b is the name
            // reported.
            FileOps::DeleteResult result = FileOps::deleteFiles(pictures);
            for (const QString &note : qAsConst(notes)) {
                if (!result.failedName.isEmpty())
                    break;
                // trash-promise: the user agreed to delete for good
                if (!FileDoor::removeForGood(note))
                    result.failedName = QFileInfo(note).fileName();
            }
            if (!result.failedName.isEmpty()) {
                critical(QCoreApplication::translate("ImageSys", "浏览档案"),
                         QStringLiteral("%1 ").arg(result.failedName)
                             + QCoreApplication::translate("ImageSys", "被占用或无权限，无法删除") + QStringLiteral("!"));
            }
        }
    }
    // Needed even after a No, as other selected files may already be in the trash.
    relist();
}

void FileOpsController::renameSelection()
{
    const QStringList selected = selectedPaths();
    if (selected.isEmpty())
        return;
    // With several files selected, only the first is renamed.
    const QString path = selected.first();
    const QString title = QCoreApplication::translate("ImageSys", "重命名");
    const QString name = askName(title, QFileInfo(path).fileName());
    if (name.isEmpty())
        return;
    // renameFile() applies the name rules itself, so checkName() is not called here as it is for
    // folders. A refused or taken name returns without listing again, since nothing has changed.
    switch (FileOps::renameFile(path, name)) {
    case FileOps::RenameResult::Invalid:
        critical(title, refusedNameText(true));
        return;
    case FileOps::RenameResult::Exists:
        critical(title, QCoreApplication::translate("ImageSys", "命名已存在") + QStringLiteral("!"));
        return;
    case FileOps::RenameResult::Failed:
        critical(title, QCoreApplication::translate("ImageSys", "重命名失败") + QStringLiteral("!"));
        break;
    case FileOps::RenameResult::Ok:
        break;
    }
    relist();
}

// ----- folders -------------------------------------------------------------------

void FileOpsController::folderAction(const QString &buttonName, const QString &buttonText, int code)
{
    // Deleting takes the folder name from the button's text, renaming from its name after the
    // prefix. Other codes do nothing.
    switch (code) {
    case 0:
        mkLocalDir();
        break;
    case 1:
        reloadFolders();
        break;
    case 2:
        deleteFolder(buttonText);
        break;
    case 3:
        // "DataBaSeTrip" gives "Trip". A name no longer than the prefix gives an empty string, on
        // which renameFolder() does nothing.
        renameFolder(buttonName.mid(FolderButtonPrefix.size()));
        break;
    case 4:
        explorerDir();
        break;
    default:
        break;
    }
}

void FileOpsController::mkLocalDir()
{
    const QString title = QCoreApplication::translate("ImageSys", "新建文件夹");
    const QString name = askName(title, QString());
    if (name.isEmpty())
        return;
    // Must come before the path is built: by refusing "/" and "." it keeps a name such as "../x"
    // from leading out of the album folder.
    const FileOps::NameCheck check = FileOps::checkName(name, FileOps::NameKind::NewFolder);
    if (check == FileOps::NameCheck::Invalid) {
        critical(title, refusedNameText(false));
        return;
    }
    if (check == FileOps::NameCheck::TooLong) {
        critical(title, QCoreApplication::translate("ImageSys", "文件名太长") + QStringLiteral("!"));
        return;
    }
    const QString path = FileOps::joinPath(albumFolder(), name);
    // mkpath() also returns true for a folder that is already there, so without this test a taken
    // name would pass as newly created.
    if (QFileInfo::exists(path)) {
        critical(title, QCoreApplication::translate("ImageSys", "命名已存在") + QStringLiteral("!"));
        return;
    }
    if (QDir().mkpath(path))
        reloadFolders();
}

void FileOpsController::deleteFolder(const QString &folderName)
{
    // An empty name would make the path below the album folder itself, and the whole album would
    // be deleted.
    if (folderName.isEmpty())
        return;
    const QString path = FileOps::joinPath(albumFolder(), folderName) + QLatin1Char('/');
    // Without the closing "/", lstat() and the trash get the entry itself; with it, a linked
    // folder would be resolved to its target.
    const QString clean = QDir::cleanPath(path);
    const QString listed = currentDir();
    // Found out while the folder still exists, because samePath() can compare by identity only
    // then.
    const bool wasListed = !listed.isEmpty() && FileOps::samePath(listed, path);
    if (!entryExists(clean)) {
        reloadFolders();
        return;
    }
    // The listed files' tiles must not outlive the folder.
    if (wasListed && m_page.clearList)
        m_page.clearList();
    if (!moveToTrash(clean)) {
        const QString title = QCoreApplication::translate("ImageSys", "删除");
        // Hidden entries and special files are never removed for good; the
        // question says which will stay rather than promise everything.
        const QStringList kept = FileOps::keptByRemoval(path);
        const QString question =
            kept.isEmpty()
                ? QCoreApplication::translate("ImageSys", "无法移到回收站。要永久删除文件夹 %1 及其中的全部内容吗？")
                      .arg(QDir::toNativeSeparators(clean))
                : QCoreApplication::translate("ImageSys",
                                              "无法移到回收站。要永久删除文件夹 %1 吗？其中以下隐藏文件或特殊文件将保留：")
                          .arg(QDir::toNativeSeparators(clean))
                      + QStringLiteral("\n") + kept.join(QLatin1Char('\n'));
        // The list was cleared before the trash was tried, so a No has to fill it again.
        if (DialogProvider::question(m_page.widget, title, question) != QMessageBox::Yes) {
            if (wasListed)
                relist();
            reloadFolders();
            return;
        }
        QStringList left;
        if (!FileOps::removeDirRecursively(path, &left)) {
            // What the question said would stay is not named again.
            const auto announced = [&kept](const QString &entry) {
                // The added "/" limits the match to whole path parts: with ".cache" announced,
                // ".cache/x" is dropped from the message but ".cache2" stays in it.
                for (const QString &k : kept) {
                    if (entry == k || entry.startsWith(k + QLatin1Char('/')))
                        return true;
                }
                return false;
            };
            left.erase(std::remove_if(left.begin(), left.end(), announced), left.end());
            // The folder is still there though no entry explains why, so it is named itself;
            // otherwise the failure would go unreported. If kept entries were announced, the
            // folder stays as expected and no message is needed.
            if (left.isEmpty() && kept.isEmpty())
                left << folderName;
        }
        if (!left.isEmpty()) {
            critical(title, QCoreApplication::translate("ImageSys", "以下内容未能删除：%1")
                                .arg(left.join(QStringLiteral(", "))));
        }
    }
    reloadFolders();
}

void FileOpsController::renameFolder(const QString &folderName)
{
    // With an empty name the old path would be the album folder itself.
    if (folderName.isEmpty())
        return;
    const QString title = QCoreApplication::translate("ImageSys", "重命名");
    const QString name = askName(title, folderName);
    if (name.isEmpty())
        return;
    const FileOps::NameCheck check = FileOps::checkName(name, FileOps::NameKind::FolderRename);
    if (check == FileOps::NameCheck::Invalid) {
        critical(title, refusedNameText(false));
        return;
    }
    if (check == FileOps::NameCheck::TooLong) {
        critical(title, QCoreApplication::translate("ImageSys", "文件名太长") + QStringLiteral("!"));
        return;
    }
    const QString album = albumFolder();
    const QString newPath = FileOps::joinPath(album, name) + QLatin1Char('/');
    const QString oldPath = FileOps::joinPath(album, folderName) + QLatin1Char('/');
    const QString listed = currentDir();
    // Also catches a name confirmed unchanged, as the folder itself then has it.
    if (QFileInfo::exists(newPath)) {
        critical(title, QCoreApplication::translate("ImageSys", "命名已存在") + QStringLiteral("!"));
        return;
    }
    // Compared before the rename: afterwards the old path resolves to nothing.
    const bool wasListed = !listed.isEmpty() && FileOps::samePath(listed, oldPath);
    if (!FileDoor::renameNoReplace(QDir::cleanPath(oldPath), QDir::cleanPath(newPath))) {
        critical(title, QCoreApplication::translate("ImageSys", "重命名失败") + QStringLiteral("!"));
        return;
    }
    // The folders are loaded again first, so the page already knows the new name when it is told
    // to show that folder.
    reloadFolders();
    if (wasListed && m_page.showRenamedFolder)
        m_page.showRenamedFolder(newPath, name);
}

// ----- show in the file manager ----------------------------------------------------

void FileOpsController::showInExplorer(const QString &path)
{
    if (path.isEmpty())
        return;
    DesktopOpener *opener = DesktopOpener::instance();
    // A folder is opened itself, while a file is shown inside its folder. isDir() follows links,
    // so a link to a folder counts as a folder.
    const bool shown = QFileInfo(path).isDir() ? opener->openPath(path) : opener->showInFolder(path);
    if (!shown) {
        critical(QCoreApplication::translate("ImageSys", "错误"),
                 QCoreApplication::translate("ImageSys", "找不到文件管理器，打开失败") + QStringLiteral("!"));
    }
}

void FileOpsController::explorerDir()
{
    const QString dir = currentDir();
    if (!dir.isEmpty())
        showInExplorer(dir);
}

void FileOpsController::explorerFile()
{
    const QStringList selected = selectedPaths();
    // Only a file on this computer can be shown; the adb camera's are not.
    if (!selected.isEmpty() && !selected.first().isEmpty() && QFileInfo::exists(selected.first()))
        showInExplorer(selected.first());
}

// The result says whether the key is handled here, not whether the action succeeded: a cancelled
// rename still gives true. "all" and "allcancel" give false and are left to the caller.
bool FileOpsController::listMenuAction(const QString &key)
{
    if (key == QLatin1String("copy"))
        copySelection();
    else if (key == QLatin1String("paste"))
        paste();
    else if (key == QLatin1String("cut"))
        cutSelection();
    else if (key == QLatin1String("del"))
        deleteSelection();
    else if (key == QLatin1String("rename"))
        renameSelection();
    else if (key == QLatin1String("explorerShow"))
        explorerDir();
    else if (key == QLatin1String("explorerShowFile"))
        explorerFile();
    else
        return false;
    return true;
}

// ----- helpers ---------------------------------------------------------------------

QString FileOpsController::currentDir() const
{
    // Without the callback there is no current folder; paste() reports that as a wrong path, and
    // the other users skip their step.
    return m_page.currentDir ? m_page.currentDir() : QString();
}

QStringList FileOpsController::selectedPaths() const
{
    return m_page.selectedPaths ? m_page.selectedPaths() : QStringList();
}

QString FileOpsController::albumFolder() const
{
    return m_services.albumFolder();
}

void FileOpsController::relist()
{
    if (m_page.relist)
        m_page.relist();
}

void FileOpsController::reloadFolders()
{
    if (m_page.reloadFolders)
        m_page.reloadFolders();
}

// Cancelling and confirming an empty field both give an empty string, on which the callers return
// silently. The text is not trimmed here, so a single space goes on to the name rules and is
// refused there.
QString FileOpsController::askName(const QString &title, const QString &initial) const
{
    bool ok = false;
    const QString name = DialogProvider::current()->getText(
        m_page.widget, title, QCoreApplication::translate("ImageSys", "请输入") + QStringLiteral(":"),
        QLineEdit::Normal, initial, &ok, Qt::WindowCloseButtonHint);
    return ok ? name : QString();
}

// Takes one path at a time, so a failure can be tied to that very file, which deleteSelection()
// needs to sort out what is left.
bool FileOpsController::moveToTrash(const QString &path) const
{
    return m_services.moveToTrash(QStringList{path});
}

void FileOpsController::critical(const QString &title, const QString &text) const
{
    DialogProvider::critical(m_page.widget, title, text);
}
