// The file browser's operations as the page drives them: the clipboard, the
// paste question and messages, delete and rename messages, folder
// operations and "show in folder", with the dialogs answered by script.

#include "desktopopener.h"
#include "filebrowser/fileopscontroller.h"
#include "filedoor.h"
#include "filetree.h"
#include "scripteddialogprovider.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <sys/stat.h>

using FileTree::content;
using FileTree::read;
using FileTree::write;
using Question = ScriptedDialogProvider::Question;

namespace {

// Catches what would go to the desktop; answers as told.
class OpenerRecorder : public DesktopOpener
{
public:
    // Registers itself as the opener the program uses for as long as the object lives, and takes
    // itself out again at the end. A test creates it as a local variable before the first call
    // that could reach the desktop.
    OpenerRecorder() { DesktopOpener::setInstance(this); }
    ~OpenerRecorder() override { DesktopOpener::setInstance(nullptr); }
    bool openPath(const QString &path) override
    {
        opened << path;
        return answer;
    }
    bool showInFolder(const QString &filePath) override
    {
        shown << filePath;
        return answer;
    }
    QStringList opened;
    QStringList shown;
    // Set to false, both calls still record the path but report failure, which plays a desktop
    // without a file manager.
    bool answer = true;
};

// The real "show in folder" with only the final fallback caught: the file
// manager is asked over the (unreachable) session bus first.
class FallbackRecorder : public DesktopOpener
{
public:
    // Only this step is replaced, so showInFolder() called on the object runs the inherited code.
    // The recorder is not registered as the program's opener; the test calls it directly.
    bool openPath(const QString &path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

} // namespace

// Drives a FileOpsController through a page made of plain fields. A test writes files under
// album/A and album/B, sets the listed folder and the selection, queues the answers to the coming
// dialogs, and then calls the operation. Afterwards it compares the folders, the trash, the
// recorded questions and the counters of page callbacks. Answers must be queued before the call
// that asks, in the order the questions come.
class TestFileOpsController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyThenCutPastesOnlyCutFile();
    void pasteEmptiesClipboard();
    void pasteAsksOnceForAllClashes_data();
    void pasteAsksOnceForAllClashes();
    void pasteRefused_data();
    void pasteRefused();
    void tooLittleSpace();
    void overwriteMovesReplacedFilesToTrash_data();
    void overwriteMovesReplacedFilesToTrash();
    void overwriteWithoutTrashAsksFirst_data();
    void overwriteWithoutTrashAsksFirst();
    void overwriteTrashesWholePairOrNothing_data();
    void overwriteTrashesWholePairOrNothing();
    void pasteWithRealWaitingBox();

    void deleteNamesFileThatStays();
    void deleteMovesFilesWithNotesToTrash();
    void deleteWithoutTrashAsksFirst_data();
    void deleteWithoutTrashAsksFirst();
    void deleteFolderToTrash();
    void deleteFolderWithoutTrashAsksFirst();
    void deleteFolderWithoutTrashSaysWhatStays();
    void renameFileMessages_data();
    void renameFileMessages();

    void newFolder_data();
    void newFolder();
    void renameFolder_data();
    void renameFolder();
    void renamingListedFolderKeepsItListed();
    void deletingListedFolderEmptiesList();

    void showInFolderChoosesFileOrFolder();
    void showInFolderFailureIsReported();
    void showInFolderFallsBackToOpeningFolder();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // The controller stays owned by the fixture and lives until the next call or cleanup().
    // Services left unset, apart from albumFolder, are passed on unset.
    FileOpsController *makeController(FileOpsController::Services services = {});
    // Services that run the work at once and report a fixed amount of free space. With the default
    // of -1 pastes go ahead; 0 makes them fail for lack of space.
    static FileOpsController::Services syncServices(qint64 available = -1);
    // Queues a click of button, or Enter when it is NoButton.
    void answerOrEnter(QMessageBox::StandardButton button)
    {
        if (button == QMessageBox::NoButton)
            m_dialogs->answerEnter();
        else
            m_dialogs->answerButton(button);
    }

    // Everything the desktop's trash would find lies in here.
    QStringList trashed() const;

    // Lives for the whole run, unlike m_dir, because the environment variables set in
    // initTestCase() point into it.
    QTemporaryDir m_home;
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<QWidget> m_page;
    QScopedPointer<ScriptedDialogProvider> m_dialogs;
    // Declared after the page and the dialogs, so it is destroyed before them; the page widget is
    // handed to it as a plain pointer.
    QScopedPointer<FileOpsController> m_controller;
    // What the page would show: the listed folder, the selected files and whether a camera
    // category is listed. The controller reads them through callbacks at the time of each
    // operation, so a test may change them between calls.
    QString m_currentDir;
    QStringList m_selection;
    bool m_category = false;
    // Counts how often the controller asked the page to list the folder again; the two counters
    // below do the same for reloading the folder tree and for emptying the list. They tell a
    // needed refresh from a missing or a doubled one.
    int m_relists = 0;
    int m_folderReloads = 0;
    int m_listClears = 0;
    // Folder and name of each renamed folder the page was told to show, appended one after the
    // other: two entries for each call.
    QStringList m_renamedShown;
};

void TestFileOpsController::initTestCase()
{
    // The trash of this run is a folder of its own, never the user's.
    QVERIFY(m_home.isValid());
    // Trash and data folders are looked up through these variables, so both are turned to the
    // temporary home before any test can move a file to the trash.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath("share")));
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
    // No session bus: the D-Bus call fails at once instead of starting one.
    QTemporaryDir busDir;
    // busDir is removed when this function returns, so the address names a socket in a folder that
    // no longer exists and connecting cannot succeed. The test of the fallback from the file
    // manager to opening the folder rests on this.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=") + QFile::encodeName(busDir.path()) + "/none");
}

void TestFileOpsController::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path("album/A")));
    QVERIFY(QDir().mkpath(path("album/B")));
    // Emptying the trash keeps names from an earlier test out of trashed(), and keeps a file of
    // the same name from being stored under another one. removeRecursively() also reports success
    // when there is no trash yet.
    QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash").removeRecursively());
    m_page.reset(new QWidget);
    m_dialogs.reset(new ScriptedDialogProvider);
    // The listed folder starts with a closing slash. Several tests set it without one, since
    // operations have to work with both spellings.
    m_currentDir = path("album/A/");
    m_selection.clear();
    m_category = false;
    m_relists = m_folderReloads = m_listClears = 0;
    m_renamedShown.clear();
}

void TestFileOpsController::cleanup()
{
    // A refusal set by a test would last beyond it, and a failed check leaves the test function
    // early, so it is lifted here, where Qt Test comes in either case.
    FileDoor::setTrashRefusal({});
    // The controller goes first: it holds the raw pointer to the page widget and callbacks into
    // this fixture.
    m_controller.reset();
    m_dialogs.reset();
    m_page.reset();
}

QStringList TestFileOpsController::trashed() const
{
    QStringList names;
    // The search covers the whole temporary home instead of one fixed trash folder, so it finds
    // files wherever the trash was placed in it. Hidden folders have to be included, or a trash
    // below one would be missed.
    QDirIterator it(m_home.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const int files = path.indexOf(QStringLiteral("/Trash/files/"));
        if (files >= 0)
            names << path.mid(files + 13);
    }
    // The iterator promises no order, so the names are sorted to be compared with fixed lists.
    names.sort();
    return names;
}

FileOpsController::Services TestFileOpsController::syncServices(qint64 available)
{
    FileOpsController::Services services;
    // The amount is captured by value, because the function is kept by the controller after this
    // call has ended.
    services.bytesAvailable = [available](const QString &) { return available; };
    // Running the task directly means that paste() has finished its work when it returns, with no
    // waiting box and no second thread. moveToTrash is left unset here; tests for a missing trash
    // put in their own.
    services.runWaiting = [](const std::function<void()> &task) { task(); };
    return services;
}

FileOpsController *TestFileOpsController::makeController(FileOpsController::Services services)
{
    FileOpsController::Page page;
    page.widget = m_page.data();
    // Each callback reads the field when it is called, not when the controller is made. That is
    // why tests can create the controller first and choose files and folders later.
    page.currentDir = [this]() { return m_currentDir; };
    page.selectedPaths = [this]() { return m_selection; };
    page.categoryFolderListed = [this]() { return m_category; };
    page.relist = [this]() { ++m_relists; };
    page.reloadFolders = [this]() { ++m_folderReloads; };
    page.clearList = [this]() { ++m_listClears; };
    // Like the real page, this moves on to the renamed folder, so operations that follow see the
    // new path.
    page.showRenamedFolder = [this](const QString &dir, const QString &name) {
        m_currentDir = dir;
        m_renamedShown << dir << name;
    };
    // The album folder is filled in only when the test has not given one, which lets a test pass
    // default Services and still stay inside the temporary folder.
    if (!services.albumFolder)
        services.albumFolder = [this]() { return path("album"); };
    m_controller.reset(new FileOpsController(page, services));
    return m_controller.data();
}

// ----- clipboard and paste -------------------------------------------------------

void TestFileOpsController::copyThenCutPastesOnlyCutFile()
{
    // IMG_1 is copied first and IMG_2 cut afterwards. The second choice replaces both the files
    // and the mode, so the paste must move IMG_2 with its note and leave IMG_1 alone.
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("album/A/IMG_2.jpg"), content("p2")));
    QVERIFY(write(path("album/A/IMG_2mic.wav"), content("n2")));
    FileOpsController *ops = makeController(syncServices());

    m_selection = QStringList{path("album/A/IMG_1.jpg")};
    ops->copySelection();
    // The mode is 0 after a copy, 1 after a cut and -1 when the clipboard is empty.
    QCOMPARE(ops->clipboardMode(), 0);
    m_selection = QStringList{path("album/A/IMG_2.jpg")};
    ops->cutSelection();
    QCOMPARE(ops->clipboardMode(), 1);
    QCOMPARE(ops->clipboardPaths(), m_selection);
    QCOMPARE(ops->clipboardDir(), path("album/A/"));
    // Nothing moves before the paste.
    QVERIFY(QFileInfo::exists(path("album/A/IMG_2.jpg")));

    m_currentDir = path("album/B");
    ops->paste();
    QCOMPARE(FileTree::entries(path("album/B")), QStringList({"IMG_2.jpg", "IMG_2mic.wav"}));
    QCOMPARE(FileTree::entries(path("album/A")), QStringList{"IMG_1.jpg"});
    QCOMPARE(m_relists, 1);
    QVERIFY(m_dialogs->questions().isEmpty());
}

void TestFileOpsController::pasteEmptiesClipboard()
{
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    FileOpsController *ops = makeController(syncServices());
    // The spy is set up before the first paste(), so its first record also shows that pasting an
    // empty clipboard did not signal anything: the earliest value is the true sent by the copy.
    QSignalSpy pasteEnabled(ops, &FileOpsController::pasteEnabledChanged);
    ops->paste();  // nothing to paste yet
    QCOMPARE(FileTree::entries(path("album/B")), QStringList());

    m_selection = QStringList{path("album/A/IMG_1.jpg")};
    ops->copySelection();
    m_currentDir = path("album/B/");
    ops->paste();
    QCOMPARE(read(path("album/B/IMG_1.jpg")), content("p1"));
    QCOMPARE(ops->clipboardMode(), -1);
    QVERIFY(ops->clipboardPaths().isEmpty());
    QVERIFY(ops->clipboardDir().isEmpty());
    QCOMPARE(pasteEnabled.last().at(0).toBool(), false);
    QCOMPARE(pasteEnabled.at(0).at(0).toBool(), true);

    // A clipboard is pasted at most once.
    QVERIFY(QFile::remove(path("album/B/IMG_1.jpg")));
    ops->paste();
    QVERIFY(!QFileInfo::exists(path("album/B/IMG_1.jpg")));
}

void TestFileOpsController::pasteAsksOnceForAllClashes_data()
{
    // answer holds the text of the button to click; an empty string closes the box and a line
    // break stands for the Enter key. img1 is what IMG_1.jpg in B must contain afterwards.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("inB");
    QTest::addColumn<QByteArray>("img1");

    QTest::newRow("overwrite") << "覆盖" << QStringList({"IMG_1.jpg", "IMG_1mic.wav", "IMG_2.jpg", "IMG_3.jpg"})
                               << content("p1");
    QTest::newRow("new name") << "新建"
                              << QStringList({"IMG_1.jpg", "IMG_1_N1.jpg", "IMG_1_N1mic.wav", "IMG_2.jpg",
                                              "IMG_2_N1.jpg", "IMG_3.jpg"})
                              << content("old1");
    QTest::newRow("skip") << "跳过" << QStringList({"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"}) << content("old1");
    QTest::newRow("box closed") << "" << QStringList({"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"}) << content("old1");
    // Enter keeps every file where it is
    QTest::newRow("Enter") << "\n" << QStringList({"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"}) << content("old1");
}

void TestFileOpsController::pasteAsksOnceForAllClashes()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, inB);
    QFETCH(QByteArray, img1);
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("album/A/IMG_1mic.wav"), content("n1")));
    QVERIFY(write(path("album/A/IMG_2.jpg"), content("p2")));
    QVERIFY(write(path("album/A/IMG_3.jpg"), content("p3")));
    // Two of the three selected names are taken in B. One question has to cover both, and
    // IMG_3.jpg is free and arrives whatever the answer is.
    QVERIFY(write(path("album/B/IMG_1.jpg"), content("old1")));
    QVERIFY(write(path("album/B/IMG_2.jpg"), content("old2")));
    FileOpsController *ops = makeController(syncServices());

    m_selection = QStringList{path("album/A/IMG_1.jpg"), path("album/A/IMG_2.jpg"), path("album/A/IMG_3.jpg")};
    ops->copySelection();
    m_currentDir = path("album/B");
    if (answer.isEmpty())
        m_dialogs->answerCancel();
    else if (answer == "\n")
        m_dialogs->answerEnter();
    else
        m_dialogs->answerButtonText(answer);
    ops->paste();

    QCOMPARE(m_dialogs->questions().size(), 1);
    const Question &question = m_dialogs->questions().first();
    QCOMPARE(question.title, QString("粘贴提示"));
    // The list names the files in B that would be replaced, not the selected ones, so IMG_3.jpg is
    // missing from it. IMG_1mic.wav is not named either, because B holds no such note.
    QCOMPARE(question.text, QString("存在重名文件\n选择“覆盖”将把以下文件移到回收站：\nIMG_1.jpg\nIMG_2.jpg"));
    QCOMPARE(question.buttons, QStringList({"覆盖", "新建", "跳过"}));
    QCOMPARE(FileTree::entries(path("album/B")), inB);
    QCOMPARE(read(path("album/B/IMG_1.jpg")), img1);
    QCOMPARE(read(path("album/B/IMG_3.jpg")), content("p3"));
}

void TestFileOpsController::pasteRefused_data()
{
    QTest::addColumn<bool>("noFolder");
    QTest::addColumn<QString>("text");

    QTest::newRow("no folder listed") << true << "路径错误！";
    // With noFolder false the test marks the listed folder as a camera category. That is refused
    // although the folder path itself is valid.
    QTest::newRow("camera category folder") << false << "分类文件夹无法粘贴！";
}

void TestFileOpsController::pasteRefused()
{
    QFETCH(bool, noFolder);
    QFETCH(QString, text);
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    FileOpsController *ops = makeController(syncServices());
    m_selection = QStringList{path("album/A/IMG_1.jpg")};
    ops->cutSelection();
    if (noFolder)
        m_currentDir.clear();
    else
        m_category = true;
    m_dialogs->answerButton(QMessageBox::Ok);
    ops->paste();

    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().first().title, QString("粘贴"));
    QCOMPARE(m_dialogs->questions().first().text, text);
    QCOMPARE(m_dialogs->questions().first().icon, QMessageBox::Critical);
    // A refused paste empties the clipboard too, so the files have to be cut again. The cut source
    // is untouched, because nothing is removed before a paste.
    QCOMPARE(ops->clipboardMode(), -1);
    QVERIFY(ops->clipboardPaths().isEmpty());
    QCOMPARE(read(path("album/A/IMG_1.jpg")), content("p1"));
}

void TestFileOpsController::tooLittleSpace()
{
    // 2.5 MB to paste where nothing is free: the missing amount is cut to
    // whole megabytes.
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1", 1536 * 1024)));
    QVERIFY(write(path("album/A/IMG_2.jpg"), content("p2", 1024 * 1024)));
    FileOpsController *ops = makeController(syncServices(0));
    m_selection = QStringList{path("album/A/IMG_1.jpg"), path("album/A/IMG_2.jpg")};
    ops->cutSelection();
    m_currentDir = path("album/B/");
    m_dialogs->answerButton(QMessageBox::Ok);
    ops->paste();

    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().first().title, QString("错误"));
    QCOMPARE(m_dialogs->questions().first().text, QString("空间不足，复制这些文件需要 2.0 MB"));
    QVERIFY(FileTree::entries(path("album/B")).isEmpty());
    QCOMPARE(FileTree::entries(path("album/A")), QStringList({"IMG_1.jpg", "IMG_2.jpg"}));
    QCOMPARE(ops->clipboardMode(), -1);
    // The folder is listed again even though nothing was pasted, and the clipboard is emptied as
    // after a successful paste.
    QCOMPARE(m_relists, 1);
}

void TestFileOpsController::pasteWithRealWaitingBox()
{
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1", 200000)));
    QVERIFY(write(path("album/A/IMG_1mic.wav"), content("n1", 1000)));
    // Only albumFolder is filled in by makeController(), so the paste goes through the services
    // the program itself uses. The checks follow directly, which means that paste() may return
    // only when the work is done.
    FileOpsController::Services services;  // the real waiting box, thread pool and free space
    FileOpsController *ops = makeController(services);
    m_selection = QStringList{path("album/A/IMG_1.jpg")};
    ops->cutSelection();
    m_currentDir = path("album/B");
    ops->paste();
    QCOMPARE(read(path("album/B/IMG_1.jpg")), content("p1", 200000));
    QCOMPARE(read(path("album/B/IMG_1mic.wav")), content("n1", 1000));
    QVERIFY(FileTree::entries(path("album/A")).isEmpty());
    QVERIFY(m_dialogs->questions().isEmpty());
}

// Whatever an overwrite replaces, a picture, its note or a stranger's note
// under the name the pasted picture's note takes, is named in the question
// and goes to the trash with its bytes; the pasted pair takes the names.
void TestFileOpsController::overwriteMovesReplacedFilesToTrash_data()
{
    QTest::addColumn<QStringList>("inA");       // pasted from A
    QTest::addColumn<QStringList>("inB");       // there before, each holding "old <name>"
    QTest::addColumn<QStringList>("named");     // the question's list
    QTest::addColumn<QStringList>("afterB");

    QTest::newRow("a stranger's note, picture without one")
        << QStringList{"IMG_2.jpg"} << QStringList{"IMG_2mic.wav"} << QStringList{"IMG_2mic.wav"}
        << QStringList{"IMG_2.jpg"};
    // The names are the same before and after, so only the bytes tell whether the stranger's note
    // made way for the picture's own.
    QTest::newRow("a stranger's note, picture with its own")
        << QStringList{"IMG_2.jpg", "IMG_2mic.wav"} << QStringList{"IMG_2mic.wav"} << QStringList{"IMG_2mic.wav"}
        << QStringList{"IMG_2.jpg", "IMG_2mic.wav"};
    QTest::newRow("picture and note over a pair")
        << QStringList{"IMG_2.jpg", "IMG_2mic.wav"} << QStringList{"IMG_2.jpg", "IMG_2mic.wav"}
        << QStringList{"IMG_2.jpg", "IMG_2mic.wav"} << QStringList{"IMG_2.jpg", "IMG_2mic.wav"};
    QTest::newRow("picture without note over a pair")
        << QStringList{"IMG_2.jpg"} << QStringList{"IMG_2.jpg", "IMG_2mic.wav"}
        << QStringList{"IMG_2.jpg", "IMG_2mic.wav"} << QStringList{"IMG_2.jpg"};
}

void TestFileOpsController::overwriteMovesReplacedFilesToTrash()
{
    QFETCH(QStringList, inA);
    QFETCH(QStringList, inB);
    QFETCH(QStringList, named);
    QFETCH(QStringList, afterB);
    // Each file holds "new" or "old" and its own name, so a file that was swapped, kept or moved
    // under a wrong name is noticed by its content.
    for (const QString &name : inA)
        QVERIFY(write(path("album/A/" + name), "new " + name.toUtf8()));
    for (const QString &name : inB)
        QVERIFY(write(path("album/B/" + name), "old " + name.toUtf8()));
    FileOpsController *ops = makeController(syncServices());
    // Only the picture is selected; its note, when inA has one, has to come along by itself.
    m_selection = QStringList{path("album/A/IMG_2.jpg")};
    ops->copySelection();
    m_currentDir = path("album/B/");
    m_dialogs->answerButtonText("覆盖");
    ops->paste();

    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().first().text,
             QString("存在重名文件\n选择“覆盖”将把以下文件移到回收站：\n") + named.join('\n'));
    QCOMPARE(FileTree::entries(path("album/B")), afterB);
    for (const QString &name : afterB)
        QCOMPARE(read(path("album/B/" + name)), "new " + name.toUtf8());
    // Everything that was in B is in the trash and nothing else. The rows list inB in sorted
    // order, as trashed() returns it.
    QCOMPARE(trashed(), inB);
    for (const QString &name : inB)
        QCOMPARE(read(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files/" + name),
                 "old " + name.toUtf8());
}

void TestFileOpsController::overwriteWithoutTrashAsksFirst_data()
{
    // The button is kept as an int so that the column needs no declared type, and is turned back
    // into a button when it is queued.
    QTest::addColumn<int>("answer"); // the button clicked, or NoButton: Enter pressed
    QTest::newRow("agreed") << int(QMessageBox::Yes);
    QTest::newRow("declined") << int(QMessageBox::No);
    // Enter on the question deletes nothing
    QTest::newRow("Enter") << int(QMessageBox::NoButton);
}

// No trash: what an overwrite would replace is named once more, and only
// replaced for good when the user agrees.
void TestFileOpsController::overwriteWithoutTrashAsksFirst()
{
    QFETCH(int, answer);
    const bool agree = answer == QMessageBox::Yes;
    QVERIFY(write(path("album/A/IMG_2.jpg"), "new picture"));
    QVERIFY(write(path("album/B/IMG_2mic.wav"), "a stranger's note"));
    FileOpsController::Services noTrash = syncServices();
    // Reporting false for any file plays a system without a trash, which sends the controller on
    // to the second question.
    noTrash.moveToTrash = [](const QStringList &) { return false; };
    FileOpsController *ops = makeController(noTrash);
    m_selection = QStringList{path("album/A/IMG_2.jpg")};
    ops->copySelection();
    m_currentDir = path("album/B/");
    // Two answers are queued for two questions: the choice to overwrite, then the reply to
    // deleting for good. Swapping them would give each question the other's answer.
    m_dialogs->answerButtonText("覆盖");
    answerOrEnter(QMessageBox::StandardButton(answer));
    ops->paste();

    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().last().text, QString("无法移到回收站。要永久删除以下文件吗？\nIMG_2mic.wav"));
    if (agree) {
        QCOMPARE(FileTree::entries(path("album/B")), QStringList{"IMG_2.jpg"});
        QCOMPARE(read(path("album/B/IMG_2.jpg")), QByteArray("new picture"));
    } else {
        // Declining gives up the paste of this picture as a whole. Pasting it beside the
        // stranger's note would pair the two, so IMG_2.jpg does not arrive.
        QCOMPARE(FileTree::entries(path("album/B")), QStringList{"IMG_2mic.wav"});
        QCOMPARE(read(path("album/B/IMG_2mic.wav")), QByteArray("a stranger's note"));
    }
    QCOMPARE(trashed(), QStringList());
}

void TestFileOpsController::overwriteTrashesWholePairOrNothing_data()
{
    // The rows refuse the note or the picture, so that whichever file the trash takes first, one
    // of them shows the case where a file has already gone and must come back.
    QTest::addColumn<QString>("refused");  // the old file the trash does not take
    QTest::addColumn<bool>("agree");       // the answer to replacing for good
    QTest::newRow("note refused, declined") << "IMG_2mic.wav" << false;
    QTest::newRow("note refused, agreed") << "IMG_2mic.wav" << true;
    QTest::newRow("picture refused, declined") << "IMG_2.jpg" << false;
}

// The real trash takes one file of the old pair but not the other (a full
// disk, a note it refuses): neither goes, the old pair stands as it was, and
// both are named when the user is asked to replace them for good.
void TestFileOpsController::overwriteTrashesWholePairOrNothing()
{
    QFETCH(QString, refused);
    QFETCH(bool, agree);
    QVERIFY(write(path("album/A/IMG_2.jpg"), "new picture"));
    QVERIFY(write(path("album/A/IMG_2mic.wav"), "new note"));
    QVERIFY(write(path("album/B/IMG_2.jpg"), "old picture"));
    QVERIFY(write(path("album/B/IMG_2mic.wav"), "old note"));
    const QString refusedPath = QDir::cleanPath(path("album/B/" + refused));
    // The path is cleaned on both sides of the comparison, because the tested code may build it
    // with doubled slashes or other spellings.
    FileDoor::setTrashRefusal([refusedPath](const QString &p) { return QDir::cleanPath(p) == refusedPath; });
    FileOpsController *ops = makeController(syncServices());
    m_selection = QStringList{path("album/A/IMG_2.jpg")};
    ops->copySelection();
    m_currentDir = path("album/B/");
    m_dialogs->answerButtonText("覆盖");
    m_dialogs->answerButton(agree ? QMessageBox::Yes : QMessageBox::No);
    ops->paste();

    QCOMPARE(FileTree::entries(path("album/B")), QStringList({"IMG_2.jpg", "IMG_2mic.wav"}));
    // The listing of B is the same for both answers, so the contents decide: "new" for both files
    // when agreed, "old" for both when declined. A mixed pair fails one of the two comparisons.
    const QByteArray age = agree ? "new " : "old ";
    QCOMPARE(read(path("album/B/IMG_2.jpg")), age + "picture");
    QCOMPARE(read(path("album/B/IMG_2mic.wav")), age + "note");
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().last().text,
             QString("无法移到回收站。要永久删除以下文件吗？\nIMG_2.jpg\nIMG_2mic.wav"));
    QCOMPARE(FileTree::entries(path("album/A")), QStringList({"IMG_2.jpg", "IMG_2mic.wav"}));
    QCOMPARE(trashed(), QStringList());
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    // The trash keeps a record in "info" for each file it holds. Bringing a file back has to
    // remove its record too, or the desktop would list something that is not there.
    QCOMPARE(FileTree::entries(trash + "/info"), QStringList());
}

// ----- delete and rename ---------------------------------------------------------

void TestFileOpsController::deleteNamesFileThatStays()
{
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    QVERIFY(QDir().mkpath(path("album/A/IMG_2.jpg")));  // cannot be removed as a file
    QVERIFY(write(path("album/A/IMG_3.jpg"), content("p3")));
    FileOpsController::Services noTrash = syncServices();
    noTrash.moveToTrash = [](const QStringList &) { return false; };
    FileOpsController *ops = makeController(noTrash);
    m_selection = QStringList{path("album/A/IMG_1.jpg"), path("album/A/IMG_2.jpg"), path("album/A/IMG_3.jpg")};
    // The first answer agrees to deleting for good, since there is no trash; the second closes the
    // message about the file that could not be removed.
    m_dialogs->answerButton(QMessageBox::Yes);
    m_dialogs->answerButton(QMessageBox::Ok);
    ops->deleteSelection();

    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().last().title, QString("浏览档案"));
    QCOMPARE(m_dialogs->questions().last().text, QString("IMG_2.jpg 被占用或无权限，无法删除!"));
    // IMG_1.jpg is gone, IMG_2.jpg stopped the run and IMG_3.jpg was not tried. The list is still
    // refreshed once, because part of the selection has disappeared.
    QCOMPARE(FileTree::entries(path("album/A")), QStringList({"IMG_2.jpg", "IMG_3.jpg"}));
    QCOMPARE(m_relists, 1);
}

void TestFileOpsController::deleteMovesFilesWithNotesToTrash()
{
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("album/A/IMG_1mic.wav"), content("n1")));
    QVERIFY(write(path("album/A/IMG_2.jpg"), content("p2")));
    QVERIFY(write(path("album/A/IMG_3.jpg"), content("p3")));
    FileOpsController *ops = makeController(syncServices());
    m_selection = QStringList{path("album/A/IMG_1.jpg"), path("album/A/IMG_2.jpg")};
    ops->deleteSelection();

    QVERIFY(m_dialogs->questions().isEmpty());
    QCOMPARE(FileTree::entries(path("album/A")), QStringList{"IMG_3.jpg"});
    // The note was not selected but goes with its picture, and a working trash needs no question.
    QCOMPARE(trashed(), QStringList({"IMG_1.jpg", "IMG_1mic.wav", "IMG_2.jpg"}));
    QCOMPARE(m_relists, 1);
}

void TestFileOpsController::deleteWithoutTrashAsksFirst_data()
{
    QTest::addColumn<int>("answer"); // the button clicked, or NoButton: Enter pressed
    QTest::newRow("agreed") << int(QMessageBox::Yes);
    QTest::newRow("declined") << int(QMessageBox::No);
    // Enter on the question deletes nothing
    QTest::newRow("Enter") << int(QMessageBox::NoButton);
}

void TestFileOpsController::deleteWithoutTrashAsksFirst()
{
    QFETCH(int, answer);
    const bool agree = answer == QMessageBox::Yes;
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("album/A/IMG_1mic.wav"), content("n1")));
    QVERIFY(write(path("album/A/IMG_2.jpg"), content("p2")));
    QVERIFY(write(path("album/A/IMG_3.jpg"), content("p3")));
    FileOpsController::Services noTrash = syncServices();
    QStringList offered;
    // Notes the names offered to the trash before refusing them. Only the selected pictures are
    // passed on; their notes are not in the list.
    noTrash.moveToTrash = [&offered](const QStringList &paths) {
        for (const QString &path : paths)
            offered << QFileInfo(path).fileName();
        return false;
    };
    FileOpsController *ops = makeController(noTrash);
    m_selection = QStringList{path("album/A/IMG_1.jpg"), path("album/A/IMG_2.jpg")};
    answerOrEnter(QMessageBox::StandardButton(answer));
    ops->deleteSelection();

    QCOMPARE(offered, QStringList({"IMG_1.jpg", "IMG_2.jpg"}));
    QCOMPARE(m_dialogs->questions().size(), 1);
    const Question asked = m_dialogs->questions().first();
    QCOMPARE(asked.icon, QMessageBox::Question);
    // The first line of the text is the question itself and is cut off. The rest names each file
    // that would be lost, including the note the user did not select.
    QCOMPARE(asked.text.split('\n').mid(1), QStringList({"IMG_1.jpg", "IMG_1mic.wav", "IMG_2.jpg"}));
    QCOMPARE(FileTree::entries(path("album/A")),
             agree ? QStringList{"IMG_3.jpg"}
                   : QStringList({"IMG_1.jpg", "IMG_1mic.wav", "IMG_2.jpg", "IMG_3.jpg"}));
    // The page is refreshed once for each of the three answers, also when nothing was deleted.
    QCOMPARE(m_relists, 1);
}

void TestFileOpsController::deleteFolderToTrash()
{
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("album/A/IMG_1mic.wav"), content("n1")));
    FileOpsController *ops = makeController(syncServices());
    // The arguments are the folder's key, its name and the number of the action. In these tests 0
    // makes a folder, 2 deletes, 3 renames and 4 shows the listed folder.
    ops->folderAction(QStringLiteral("DataBaSeA"), QStringLiteral("A"), 2);

    QVERIFY(m_dialogs->questions().isEmpty());
    QCOMPARE(FileTree::entries(path("album")), QStringList{"B"});
    // The folder moves as a whole and keeps its contents. Since A is also the listed folder, the
    // page's list is emptied once.
    QCOMPARE(trashed(), QStringList({"A", "A/IMG_1.jpg", "A/IMG_1mic.wav"}));
    QCOMPARE(m_listClears, 1);
    QCOMPARE(m_folderReloads, 1);
}

void TestFileOpsController::deleteFolderWithoutTrashAsksFirst()
{
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    // A hidden file is never removed by the permanent deletion, so the folder survives even when
    // the user agrees, and the question has to say so beforehand.
    QVERIFY(write(path("album/A/.keep"), content("k")));
    FileOpsController::Services noTrash = syncServices();
    noTrash.moveToTrash = [](const QStringList &) { return false; };
    FileOpsController *ops = makeController(noTrash);

    // Declined, or Enter pressed: everything stays, and the folder is
    // listed again.
    m_dialogs->answerButton(QMessageBox::No);
    ops->folderAction(QStringLiteral("DataBaSeA"), QStringLiteral("A"), 2);
    QCOMPARE(m_dialogs->questions().size(), 1);
    QVERIFY(m_dialogs->questions().first().text.contains(QDir::toNativeSeparators(path("album/A"))));
    QCOMPARE(FileTree::entries(path("album/A")), QStringList({".keep", "IMG_1.jpg"}));
    QCOMPARE(m_relists, 1);
    // The same controller is used for the second try; questions and refreshes add up, so both
    // counts reach 2 before clear() starts the dialogs anew.
    m_dialogs->answerEnter();
    ops->folderAction(QStringLiteral("DataBaSeA"), QStringLiteral("A"), 2);
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(FileTree::entries(path("album/A")), QStringList({".keep", "IMG_1.jpg"}));
    QCOMPARE(m_relists, 2);
    m_dialogs->clear();

    // Agreed: removed; the question said which hidden file stays, so
    // nothing is named afterwards.
    m_dialogs->answerButton(QMessageBox::Yes);
    ops->folderAction(QStringLiteral("DataBaSeA"), QStringLiteral("A"), 2);
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().last().text,
             QString("无法移到回收站。要永久删除文件夹 %1 吗？其中以下隐藏文件或特殊文件将保留：\n.keep")
                 .arg(QDir::toNativeSeparators(path("album/A"))));
    QCOMPARE(FileTree::entries(path("album/A")), QStringList{".keep"});
    QCOMPARE(trashed(), QStringList());
}

// A folder whose removal would leave hidden entries (at any depth) and
// special files: the question lists them, and the folder keeps only them.
void TestFileOpsController::deleteFolderWithoutTrashSaysWhatStays()
{
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("album/A/sub/IMG_2.jpg"), content("p2")));
    // A hidden folder is kept with everything in it. It is named once, as "sub/.thumbs", and the
    // file inside is not listed.
    QVERIFY(write(path("album/A/sub/.thumbs/t.jpg"), content("t")));
    QVERIFY(write(path("album/A/.settings"), content("s")));
    QVERIFY(::mkfifo(QFile::encodeName(path("album/A/pipe")).constData(), 0600) == 0);
    QVERIFY(write(path("album/C/IMG_3.jpg"), content("p3")));
    FileOpsController::Services noTrash = syncServices();
    noTrash.moveToTrash = [](const QStringList &) { return false; };
    FileOpsController *ops = makeController(noTrash);

    m_dialogs->answerButton(QMessageBox::Yes);
    ops->folderAction(QStringLiteral("DataBaSeA"), QStringLiteral("A"), 2);
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().first().text.split('\n').mid(1),
             QStringList({".settings", "pipe", "sub/.thumbs"}));
    // "sub" remains because it still holds .thumbs, while both pictures are gone. The question
    // named only what keeps the folders in place.
    QCOMPARE(FileTree::entries(path("album/A")), QStringList({".settings", "pipe", "sub"}));
    QCOMPARE(FileTree::entries(path("album/A/sub")), QStringList{".thumbs"});

    // With nothing hidden the question still promises everything, and keeps it.
    m_dialogs->answerButton(QMessageBox::Yes);
    ops->folderAction(QStringLiteral("DataBaSeC"), QStringLiteral("C"), 2);
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().last().text,
             QString("无法移到回收站。要永久删除文件夹 %1 及其中的全部内容吗？")
                 .arg(QDir::toNativeSeparators(path("album/C"))));
    QVERIFY(!QFileInfo::exists(path("album/C")));
}

void TestFileOpsController::renameFileMessages_data()
{
    // An empty message means that no second box appears. That is so for a successful rename and
    // for a cancelled one, which the null name in the last row tells apart.
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("inA");

    QTest::newRow("renamed with note") << "new" << "" << QStringList({"new.jpg", "newmic.wav", "other.jpg"});
    QTest::newRow("41 characters") << QString(41, 'x') << ""
                                   << QStringList({"other.jpg", QString(41, 'x') + ".jpg",
                                                   QString(41, 'x') + "mic.wav"});
    QTest::newRow("dot refused") << "a.b" << "名称不能包含空格或字符 / \\ : *，“.”只能用在扩展名前。" << QStringList({"IMG_1.jpg", "IMG_1mic.wav", "other.jpg"});
    QTest::newRow("space refused") << "a b" << "名称不能包含空格或字符 / \\ : *，“.”只能用在扩展名前。"
                                   << QStringList({"IMG_1.jpg", "IMG_1mic.wav", "other.jpg"});
    QTest::newRow("name taken") << "other" << "命名已存在!"
                                << QStringList({"IMG_1.jpg", "IMG_1mic.wav", "other.jpg"});
    QTest::newRow("cancelled") << QString() << "" << QStringList({"IMG_1.jpg", "IMG_1mic.wav", "other.jpg"});
}

void TestFileOpsController::renameFileMessages()
{
    QFETCH(QString, newName);
    QFETCH(QString, message);
    QFETCH(QStringList, inA);
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("album/A/IMG_1mic.wav"), content("n1")));
    QVERIFY(write(path("album/A/other.jpg"), content("o")));
    FileOpsController *ops = makeController(syncServices());
    // Two files are selected, but only the first is renamed: the dialog starts with IMG_1.jpg, and
    // other.jpg stays in each expected listing.
    m_selection = QStringList{path("album/A/IMG_1.jpg"), path("album/A/other.jpg")};
    if (newName.isNull())
        m_dialogs->answerCancel();
    else
        m_dialogs->answerText(newName);
    // Queued for each row; where no message appears, the answer is simply left over.
    m_dialogs->answerButton(QMessageBox::Ok);
    ops->renameSelection();

    const Question &dialog = m_dialogs->questions().first();
    QCOMPARE(dialog.kind, ScriptedDialogProvider::Kind::Text);
    QCOMPARE(dialog.title, QString("重命名"));
    QCOMPARE(dialog.text, QString("请输入:"));
    QCOMPARE(dialog.value.toString(), QString("IMG_1.jpg"));
    QCOMPARE(m_dialogs->questions().size(), message.isEmpty() ? 1 : 2);
    if (!message.isEmpty())
        QCOMPARE(m_dialogs->questions().at(1).text, message);
    QCOMPARE(FileTree::entries(path("album/A")), inA);
    // The list is refreshed only after a real rename. Cancelling or a refused name changes nothing
    // on disk.
    QCOMPARE(m_relists, message.isEmpty() && !newName.isNull() ? 1 : 0);
}

// ----- folders -------------------------------------------------------------------

void TestFileOpsController::newFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    // The folder is made in the album folder beside A, not inside it, which is why the name "A"
    // counts as taken.
    QTest::newRow("created") << "C" << "";
    QTest::newRow("exists") << "A" << "命名已存在!";
    QTest::newRow("41 characters") << QString(41, 'f') << "文件名太长!";
    QTest::newRow("dot") << "C.jpg" << "名称不能包含空格、“.”或字符 / \\ : *。";
}

void TestFileOpsController::newFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    FileOpsController *ops = makeController(syncServices());
    m_dialogs->answerText(name);
    m_dialogs->answerButton(QMessageBox::Ok);
    ops->folderAction(QStringLiteral("DataBaSeA"), QStringLiteral("A"), 0);

    QCOMPARE(m_dialogs->questions().first().title, QString("新建文件夹"));
    if (message.isEmpty()) {
        QCOMPARE(m_dialogs->questions().size(), 1);
        QVERIFY(QFileInfo(path("album/" + name)).isDir());
        QCOMPARE(m_folderReloads, 1);
    } else {
        QCOMPARE(m_dialogs->questions().size(), 2);
        QCOMPARE(m_dialogs->questions().at(1).title, QString("新建文件夹"));
        QCOMPARE(m_dialogs->questions().at(1).text, message);
        // After a refusal the album holds just the two folders of init(), and the folder tree is
        // not loaded again.
        QCOMPARE(FileTree::entries(path("album")), QStringList({"A", "B"}));
        QCOMPARE(m_folderReloads, 0);
    }
}

void TestFileOpsController::renameFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("folders");

    // B is renamed while A is the listed folder, so the page must not be told to show anything.
    // The case of the listed folder has a test of its own.
    QTest::newRow("renamed") << "C" << "" << QStringList({"A", "C"});
    QTest::newRow("exists") << "A" << "命名已存在!" << QStringList({"A", "B"});
    QTest::newRow("41 characters") << QString(41, 'r') << "文件名太长!" << QStringList({"A", "B"});
    QTest::newRow("star") << "C*" << "名称不能包含空格、“.”或字符 / \\ : *。" << QStringList({"A", "B"});
}

void TestFileOpsController::renameFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QStringList, folders);
    QVERIFY(write(path("album/B/IMG_1.jpg"), content("p1")));
    FileOpsController *ops = makeController(syncServices());
    m_dialogs->answerText(name);
    m_dialogs->answerButton(QMessageBox::Ok);
    ops->folderAction(QStringLiteral("DataBaSeB"), QStringLiteral("B"), 3);

    // The dialog starts with the present folder name, so that it can be edited instead of typed
    // anew.
    QCOMPARE(m_dialogs->questions().first().value.toString(), QString("B"));
    QCOMPARE(m_dialogs->questions().size(), message.isEmpty() ? 1 : 2);
    if (!message.isEmpty())
        QCOMPARE(m_dialogs->questions().at(1).text, message);
    QCOMPARE(FileTree::entries(path("album")), folders);
    QCOMPARE(m_folderReloads, message.isEmpty() ? 1 : 0);
    QVERIFY(m_renamedShown.isEmpty());  // B was not the folder listed
}

void TestFileOpsController::renamingListedFolderKeepsItListed()
{
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    FileOpsController *ops = makeController(syncServices());
    // The folder has to be recognised as the listed one although the spelling differs by the
    // closing slash. The path handed to the page carries the slash again.
    m_currentDir = path("album/A");  // listed without its closing "/"
    m_dialogs->answerText(QStringLiteral("Renamed"));
    ops->folderAction(QStringLiteral("DataBaSeA"), QStringLiteral("A"), 3);

    QCOMPARE(m_renamedShown, QStringList({path("album/Renamed") + "/", "Renamed"}));
    QCOMPARE(read(path("album/Renamed/IMG_1.jpg")), content("p1"));
    QCOMPARE(m_folderReloads, 1);
}

void TestFileOpsController::deletingListedFolderEmptiesList()
{
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("album/B/IMG_2.jpg"), content("p2")));
    FileOpsController *ops = makeController(syncServices());
    m_currentDir = path("album/A/");
    ops->folderAction(QStringLiteral("DataBaSeB"), QStringLiteral("B"), 2);
    // Deleting a folder that is not listed reloads the tree but leaves the list alone. Only the
    // second deletion, of the listed folder, empties it, while the reloads add up to 2.
    QCOMPARE(m_listClears, 0);
    QCOMPARE(FileTree::entries(path("album")), QStringList{"A"});

    ops->folderAction(QStringLiteral("DataBaSeA"), QStringLiteral("A"), 2);
    QCOMPARE(m_listClears, 1);
    QVERIFY(FileTree::entries(path("album")).isEmpty());
    QCOMPARE(m_folderReloads, 2);
    QCOMPARE(m_currentDir, path("album/A/"));  // kept until another folder is chosen
    QVERIFY(m_dialogs->questions().isEmpty());
}

// ----- show in folder ------------------------------------------------------------

void TestFileOpsController::showInFolderChoosesFileOrFolder()
{
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    OpenerRecorder opener;
    FileOpsController *ops = makeController(syncServices());
    m_selection = QStringList{path("album/A/IMG_1.jpg")};
    ops->explorerFile();
    ops->explorerDir();
    // Action 4 opens the folder the page lists, whatever folder the call names, so A's path is
    // recorded twice and B's not at all.
    ops->folderAction(QStringLiteral("DataBaSeB"), QStringLiteral("B"), 4);  // the listed folder, not B
    QCOMPARE(opener.shown, QStringList{path("album/A/IMG_1.jpg")});
    QCOMPARE(opener.opened, QStringList({path("album/A/"), path("album/A/")}));

    // Nothing listed, nothing selected: nothing shown.
    m_currentDir.clear();
    m_selection.clear();
    ops->explorerDir();
    ops->explorerFile();
    // The counts stay as they were. Without a folder or a selection both calls do nothing, and no
    // error is shown either.
    QCOMPARE(opener.opened.size(), 2);
    QCOMPARE(opener.shown.size(), 1);
    QVERIFY(m_dialogs->questions().isEmpty());
}

void TestFileOpsController::showInFolderFailureIsReported()
{
    QVERIFY(write(path("album/A/IMG_1.jpg"), content("p1")));
    OpenerRecorder opener;
    opener.answer = false;
    FileOpsController *ops = makeController(syncServices());
    m_dialogs->answerButton(QMessageBox::Ok);
    // The file exists, so the failure comes only from the opener's answer. It must reach the user
    // as a message.
    ops->showInExplorer(path("album/A/IMG_1.jpg"));
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().first().title, QString("错误"));
    QCOMPARE(m_dialogs->questions().first().text, QString("找不到文件管理器，打开失败!"));
}

void TestFileOpsController::showInFolderFallsBackToOpeningFolder()
{
    // The space in the name checks that the path survives being handed on. The bus call fails, so
    // the folder of the file is opened instead, without a closing slash.
    QVERIFY(write(path("album/A/IMG 1.jpg"), content("p1")));
    FallbackRecorder opener;
    QVERIFY(opener.showInFolder(path("album/A/IMG 1.jpg")));
    QCOMPARE(opener.opened, QStringList{path("album/A")});
    // For a file that is gone the call fails before the fallback, so the folder is not opened and
    // the count stays at 1.
    QVERIFY(!opener.showInFolder(path("album/A/missing.jpg")));
    QCOMPARE(opener.opened.size(), 1);
}

// The page of each test is a QWidget, which needs a full application object to exist first; the
// core application of the disk tests would not do.
QTEST_MAIN(TestFileOpsController)
#include "tst_fileopscontroller.moc"
