// The disk side of the file browser's operations: paste with voice notes and
// name clashes, delete, rename and the name rules, folder removal.

#include "filebrowser/fileoperations.h"
#include "filetree.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace FileOps;
using FileTree::content;
using FileTree::read;
using FileTree::write;

// QTest::addColumn() and QFETCH() carry each cell of a data table through Qt's type system, so the
// four enums used as columns are declared to it here. The macro has to stand outside any namespace
// and before the first table that uses the type. An enum added as a column of a new table needs a
// line here too.
Q_DECLARE_METATYPE(FileOps::NameKind)
Q_DECLARE_METATYPE(FileOps::NameCheck)
Q_DECLARE_METATYPE(FileOps::RenameResult)
Q_DECLARE_METATYPE(FileOps::ClashChoice)

class TestFileOperations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each row of a data table, so
    // rows never see each other's files. The fixture offers two empty folders, A and B; most tests
    // fill A as the source and B as the target.
    void init();

    void nameRules_data();
    void nameRules();
    void renameTargetKeepsOrChangesExtension_data();
    void renameTargetKeepsOrChangesExtension();

    void samePathSeesThroughSpellingAndSymlinks_data();
    void samePathSeesThroughSpellingAndSymlinks();

    void copyBringsVoiceNotes();
    void cutMovesFileAndNote();
    void folderWithoutClosingSlashReceivesFiles();
    void newNameCountsUp();
    void newNameAvoidsStrangersNote();
    void skipLeavesClashesOut();
    void overwriteReplacesFileAndNote();
    void overwriteDropsReplacedPicturesNote();
    void overwriteOntoItselfChangesNothing_data();
    void overwriteOntoItselfChangesNothing();
    void cutKeepsSourceWhoseCopyFailed();
    void newTargetNeverOverwritesExistingNote();
    void strangersNoteAtTargetIsAClash_data();
    void strangersNoteAtTargetIsAClash();

    void deleteStopsAtFirstFailure();
    void deleteNamesVoiceNoteThatStays();

    void renameMovesNoteWithPicture_data();
    void renameMovesNoteWithPicture();
    void renameRefusesTakenNames_data();
    void renameRefusesTakenNames();

    void removeDirKeepsFolderWithHiddenFile();
    void removeDirNeverFollowsSymlinks();
    void removeDirOfSymlinkRemovesLinkOnly();
    void removeDirEdgeArguments();
    void removeDirRemovesDanglingAndLoopingLinks();
    void removeDirNamesWhatIsLeft();

    void listMenuOffers_data();
    void listMenuOffers();

private:
    // Turns a name inside the temporary folder into a full path by joining the two as they are.
    // Parts such as "B/../A" or a closing slash reach the tested code unchanged, which the path
    // tests depend on.
    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    // Held by pointer so that init() can swap in a new folder for each run. Replacing or
    // destroying a QTemporaryDir removes the old folder with its contents.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestFileOperations::init()
{
    // A failed check in init() keeps the test function that follows from running, so the tests may
    // take for granted that the folder, A and B exist.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path("A")));
    QVERIFY(QDir().mkpath(path("B")));
}

// ----- names -------------------------------------------------------------------

void TestFileOperations::nameRules_data()
{
    // The rules differ by kind. A file may get one of the accepted extensions in lower case and
    // may be 41 characters long; a folder takes no dot at all and stops at 40 characters.
    QTest::addColumn<QString>("name");
    QTest::addColumn<NameKind>("kind");
    QTest::addColumn<NameCheck>("expected");

    // The two lengths stand on either side of the folder limit: 40 is the longest folder name that
    // passes and 41 the shortest that fails. The same 41 characters pass as a file name.
    const QString long41(41, QLatin1Char('x'));
    const QString long40(40, QLatin1Char('x'));

    QTest::newRow("file plain") << "new" << NameKind::FileRename << NameCheck::Ok;
    QTest::newRow("file new extension") << "new.mp4" << NameKind::FileRename << NameCheck::Ok;
    QTest::newRow("file other extension") << "a.b" << NameKind::FileRename << NameCheck::Invalid;
    // The comparison of extensions is case sensitive: "new.JPG" is refused as a name with a stray
    // dot, although files ending in ".jpg" are the usual case in these tests.
    QTest::newRow("file extension case differs") << "new.JPG" << NameKind::FileRename << NameCheck::Invalid;
    QTest::newRow("file 41 characters") << long41 << NameKind::FileRename << NameCheck::Ok;
    QTest::newRow("file space") << "a b" << NameKind::FileRename << NameCheck::Invalid;
    QTest::newRow("file colon") << "a:b" << NameKind::FileRename << NameCheck::Invalid;
    QTest::newRow("file star") << "a*" << NameKind::FileRename << NameCheck::Invalid;
    QTest::newRow("file slash") << "a/b.jpg" << NameKind::FileRename << NameCheck::Invalid;
    QTest::newRow("file backslash") << "a\\b" << NameKind::FileRename << NameCheck::Invalid;
    // An empty name has a result of its own, apart from Invalid, so that a caller can tell
    // "nothing typed" from "typed wrongly".
    QTest::newRow("file empty") << "" << NameKind::FileRename << NameCheck::Empty;
    QTest::newRow("folder 40 characters") << long40 << NameKind::NewFolder << NameCheck::Ok;
    QTest::newRow("folder 41 characters") << long41 << NameKind::NewFolder << NameCheck::TooLong;
    QTest::newRow("folder rename 41 characters") << long41 << NameKind::FolderRename << NameCheck::TooLong;
    QTest::newRow("folder dot") << "a.jpg" << NameKind::NewFolder << NameCheck::Invalid;
    QTest::newRow("folder rename dot") << "x.y" << NameKind::FolderRename << NameCheck::Invalid;
    // Characters are tested before the length: a long name with a bad
    // character is a naming error, not a long name.
    QTest::newRow("folder long with dot") << long41 + "." << NameKind::NewFolder << NameCheck::Invalid;
    QTest::newRow("folder long with space") << long41 + " " << NameKind::FolderRename << NameCheck::Invalid;
    QTest::newRow("folder chinese") << QString::fromUtf8("相册二") << NameKind::NewFolder << NameCheck::Ok;
}

void TestFileOperations::nameRules()
{
    QFETCH(QString, name);
    QFETCH(NameKind, kind);
    QFETCH(NameCheck, expected);
    QCOMPARE(checkName(name, kind), expected);
}

void TestFileOperations::renameTargetKeepsOrChangesExtension_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("target");

    // The new name decides: without an extension it takes over the old one, so "new" for IMG_1.jpg
    // gives new.jpg, and with one it is used as typed, so "new.mp4" gives new.mp4. The folder part
    // stays the same in both cases.
    QTest::newRow("old extension kept") << "/d/IMG_1.jpg" << "new" << "/d/new.jpg";
    QTest::newRow("extension changed") << "/d/IMG_1.jpg" << "new.mp4" << "/d/new.mp4";
    // A dot in the folder name must not be taken for the start of an extension. Searching the
    // whole path from the left would cut "/d.x/IMG_1.avi" at the folder.
    QTest::newRow("dotted folder") << "/d.x/IMG_1.avi" << "new" << "/d.x/new.avi";
    // Only the part after the last dot is the extension: "a.b.bmp" renamed to "c" becomes "c.bmp",
    // not "c.b.bmp".
    QTest::newRow("last dot counts") << "/d/a.b.bmp" << "c" << "/d/c.bmp";
}

void TestFileOperations::renameTargetKeepsOrChangesExtension()
{
    QFETCH(QString, file);
    QFETCH(QString, newName);
    QFETCH(QString, target);
    QCOMPARE(renameTarget(file, newName), target);
}

// ----- paths -------------------------------------------------------------------

void TestFileOperations::samePathSeesThroughSpellingAndSymlinks_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");

    // The left and right cells are relative to the temporary folder. The rows reach one folder
    // through different spellings and through a link, and end with a file that does not exist,
    // where only the spelling is left to compare.
    QTest::newRow("closing slash") << "A" << "A/" << true;
    QTest::newRow("dot parts") << "A" << "B/../A/." << true;
    QTest::newRow("through symlink") << "A" << "linkA" << true;
    QTest::newRow("file through symlinked folder") << "A/f.jpg" << "linkA/f.jpg" << true;
    QTest::newRow("different folders") << "A" << "B" << false;
    QTest::newRow("existing and missing") << "A/f.jpg" << "B/f.jpg" << false;
    // Neither path can be resolved on disk, so the answer has to come from the cleaned spelling:
    // "A//none.jpg" and "A/none.jpg" count as the same.
    QTest::newRow("both missing, same") << "A/none.jpg" << "A//none.jpg" << true;
}

void TestFileOperations::samePathSeesThroughSpellingAndSymlinks()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QVERIFY(write(path("A/f.jpg"), content("f")));
    // QFile::link() takes the target first and the name of the link second, so linkA is the link
    // and A the real folder. The rows with linkA need it to exist before samePath() runs.
    QVERIFY(QFile::link(path("A"), path("linkA")));
    QCOMPARE(samePath(path(a), path(b)), same);
}

// ----- paste -------------------------------------------------------------------

void TestFileOperations::copyBringsVoiceNotes()
{
    // Each content() call without a size gives 64 bytes, here "p1|" repeated and cut off. The
    // voice note of a picture has the picture's base name followed by "mic.wav".
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("A/IMG_1mic.wav"), content("n1")));
    QVERIFY(write(path("A/IMG_2.jpg"), content("p2")));
    QVERIFY(write(path("A/IMG_2mic.wav"), content("n2")));

    const PastePlan plan = planPaste({path("A/IMG_1.jpg"), path("A/IMG_2.jpg")}, path("B/"));
    QVERIFY(plan.clashes.isEmpty());
    // The plan counts the pictures only: two of 64 bytes make 128, although the two notes of 64
    // bytes each are copied as well.
    QCOMPARE(plan.bytes, qint64(128));
    const PasteResult result = pasteTask(plan);
    QCOMPARE(result.pasted, 2);
    QVERIFY(result.failed.isEmpty());

    QCOMPARE(FileTree::entries(path("B")),
             QStringList({"IMG_1.jpg", "IMG_1mic.wav", "IMG_2.jpg", "IMG_2mic.wav"}));
    QCOMPARE(read(path("B/IMG_2mic.wav")), content("n2"));
    // Both folders list the same four names, which shows that a copy leaves the pictures and notes
    // in A where they were.
    QCOMPARE(FileTree::entries(path("A")), FileTree::entries(path("B")));
}

void TestFileOperations::cutMovesFileAndNote()
{
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("A/IMG_1mic.wav"), content("n1")));

    // PasteOptions copies by default; setting cut turns the paste into a move. The plan itself is
    // the same for both, so the choice is made only when pasteTask() runs.
    PasteOptions cut;
    cut.cut = true;
    const PasteResult result = pasteTask(planPaste({path("A/IMG_1.jpg")}, path("B")), cut);
    QCOMPARE(result.pasted, 1);
    QVERIFY(FileTree::entries(path("A")).isEmpty());
    QCOMPARE(read(path("B/IMG_1.jpg")), content("p1"));
    QCOMPARE(read(path("B/IMG_1mic.wav")), content("n1"));
}

void TestFileOperations::folderWithoutClosingSlashReceivesFiles()
{
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    const PastePlan plan = planPaste({path("A/IMG_1.jpg")}, path("B"));
    QCOMPARE(plan.items.size(), 1);
    QCOMPARE(plan.items.first().target, path("B") + "/IMG_1.jpg");
    pasteTask(plan);
    QCOMPARE(read(path("B/IMG_1.jpg")), content("p1"));
    // Joining folder and file name without a separator would create "BIMG_1.jpg" next to B, so
    // that name is checked to be absent as well.
    QVERIFY(!QFileInfo::exists(path("BIMG_1.jpg")));
}

void TestFileOperations::newNameCountsUp()
{
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("A/IMG_1mic.wav"), content("n1")));
    QVERIFY(write(path("B/IMG_1.jpg"), content("old")));

    PastePlan plan = planPaste({path("A/IMG_1.jpg")}, path("B"));
    // A clash is listed by its source path, not by its target, and stays out of plan.items until
    // resolveClashes() has put the user's choice into the plan.
    QCOMPARE(plan.clashes, QStringList{path("A/IMG_1.jpg")});
    resolveClashes(plan, ClashChoice::NewName, path("B"));
    pasteTask(plan);
    // The counter goes between base name and extension, and the note follows the new base name:
    // IMG_1.jpg becomes IMG_1_N1.jpg and its note IMG_1_N1mic.wav. The file that was already in B
    // keeps its bytes.
    QCOMPARE(read(path("B/IMG_1_N1.jpg")), content("p1"));
    QCOMPARE(read(path("B/IMG_1_N1mic.wav")), content("n1"));
    QCOMPARE(read(path("B/IMG_1.jpg")), content("old"));

    // Again: _N1 is taken now.
    plan = planPaste({path("A/IMG_1.jpg")}, path("B"));
    // The second round is only planned, not pasted. IMG_1.jpg and IMG_1_N1.jpg are both on disk by
    // now, so the first free number is 2, and a free name has nothing to replace.
    resolveClashes(plan, ClashChoice::NewName, path("B"));
    QCOMPARE(plan.items.size(), 1);
    QCOMPARE(plan.items.first().target, path("B/IMG_1_N2.jpg"));
    QVERIFY(!plan.items.first().replace);
}

void TestFileOperations::newNameAvoidsStrangersNote()
{
    // A recording left without its picture must not be paired with the copy.
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("B/IMG_1.jpg"), content("old")));
    QVERIFY(write(path("B/IMG_1_N1mic.wav"), content("stray")));
    PastePlan plan = planPaste({path("A/IMG_1.jpg")}, path("B"));
    resolveClashes(plan, ClashChoice::NewName, path("B"));
    // IMG_1_N1.jpg itself is free, but a note for that name already lies in B. A number counts as
    // free only when picture name and note name both are, so the search goes on to 2.
    QCOMPARE(plan.items.first().target, path("B/IMG_1_N2.jpg"));
}

void TestFileOperations::skipLeavesClashesOut()
{
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("A/IMG_2.jpg"), content("p2")));
    QVERIFY(write(path("B/IMG_1.jpg"), content("old")));

    PastePlan plan = planPaste({path("A/IMG_1.jpg"), path("A/IMG_2.jpg")}, path("B"));
    // Before the choice only IMG_2.jpg is in the plan, so bytes is 64 and not 128. Skipping adds
    // neither an item nor bytes, and the sum is the same afterwards.
    QCOMPARE(plan.bytes, qint64(64));
    resolveClashes(plan, ClashChoice::Skip, path("B"));
    QCOMPARE(plan.items.size(), 1);
    QCOMPARE(plan.bytes, qint64(64));
    pasteTask(plan);
    QCOMPARE(read(path("B/IMG_1.jpg")), content("old"));
    QCOMPARE(read(path("B/IMG_2.jpg")), content("p2"));
}

void TestFileOperations::overwriteReplacesFileAndNote()
{
    // The old files are longer than the new ones, 9000 against 5000 bytes and 7000 against 3000.
    // Writing over them without cutting them off would leave a tail of old bytes, which the
    // comparisons below would show.
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1", 5000)));
    QVERIFY(write(path("A/IMG_1mic.wav"), content("n1", 3000)));
    QVERIFY(write(path("B/IMG_1.jpg"), content("old", 9000)));
    QVERIFY(write(path("B/IMG_1mic.wav"), content("oldnote", 7000)));

    PastePlan plan = planPaste({path("A/IMG_1.jpg")}, path("B"));
    resolveClashes(plan, ClashChoice::Overwrite, path("B"));
    QCOMPARE(plan.items.size(), 1);
    QVERIFY(plan.items.first().replace);
    // Overwriting adds the clashing picture to the sum with its own 5000 bytes; neither the note's
    // 3000 nor the space of the replaced files is counted.
    QCOMPARE(plan.bytes, qint64(5000));
    PasteOptions cut;
    cut.cut = true;
    cut.blockSize = 1000;
    const PasteResult result = pasteTask(plan, cut);
    QCOMPARE(result.pasted, 1);
    QVERIFY(result.failed.isEmpty());
    QCOMPARE(read(path("B/IMG_1.jpg")), content("p1", 5000));
    QCOMPARE(read(path("B/IMG_1mic.wav")), content("n1", 3000));
    // The exact listing also proves that nothing else is left in B, such as a file used on the way
    // while replacing.
    QCOMPARE(FileTree::entries(path("B")), QStringList({"IMG_1.jpg", "IMG_1mic.wav"}));
    QVERIFY(FileTree::entries(path("A")).isEmpty());
}

void TestFileOperations::overwriteDropsReplacedPicturesNote()
{
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("B/IMG_1.jpg"), content("old")));
    QVERIFY(write(path("B/IMG_1mic.wav"), content("oldnote")));
    PastePlan plan = planPaste({path("A/IMG_1.jpg")}, path("B"));
    resolveClashes(plan, ClashChoice::Overwrite, path("B"));
    pasteTask(plan);
    QCOMPARE(read(path("B/IMG_1.jpg")), content("p1"));
    // The new picture has no note. Leaving the old one in place would pair the replaced picture's
    // recording with the new picture, so overwriting removes it.
    QCOMPARE(FileTree::entries(path("B")), QStringList{"IMG_1.jpg"});
}

void TestFileOperations::overwriteOntoItselfChangesNothing_data()
{
    QTest::addColumn<QString>("targetDir");
    QTest::addColumn<bool>("cut");

    // Each row names the folder the files already lie in, by another spelling or through a link. A
    // cut that missed this would replace a file by itself and then delete the source, losing the
    // only copy.
    QTest::newRow("same spelling, copy") << "A" << false;
    QTest::newRow("same spelling, cut") << "A" << true;
    QTest::newRow("closing slash, cut") << "A/" << true;
    QTest::newRow("dot parts, cut") << "B/../A" << true;
    QTest::newRow("through symlink, cut") << "linkA" << true;
    QTest::newRow("through symlink with slash, copy") << "linkA/" << false;
}

void TestFileOperations::overwriteOntoItselfChangesNothing()
{
    QFETCH(QString, targetDir);
    QFETCH(bool, cut);
    QVERIFY(QFile::link(path("A"), path("linkA")));
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("A/IMG_1mic.wav"), content("n1")));
    QVERIFY(write(path("A/IMG_2.jpg"), content("p2")));

    PastePlan plan = planPaste({path("A/IMG_1.jpg"), path("A/IMG_2.jpg")}, path(targetDir));
    QCOMPARE(plan.clashes.size(), 2);
    resolveClashes(plan, ClashChoice::Overwrite, path(targetDir));
    // Both files clash with themselves, and Overwrite drops them from the plan instead of marking
    // them for replacement, so there are no items and no bytes left to paste.
    QVERIFY(plan.items.isEmpty());
    QCOMPARE(plan.bytes, qint64(0));

    // Even a plan that names a file as its own target leaves it alone.
    plan.items.append({path("A/IMG_1.jpg"), path(targetDir + "/IMG_1.jpg"), true});
    PasteOptions options;
    options.cut = cut;
    pasteTask(plan, options);
    QCOMPARE(FileTree::entries(path("A")), QStringList({"IMG_1.jpg", "IMG_1mic.wav", "IMG_2.jpg"}));
    QCOMPARE(read(path("A/IMG_1.jpg")), content("p1"));
    QCOMPARE(read(path("A/IMG_1mic.wav")), content("n1"));
}

void TestFileOperations::cutKeepsSourceWhoseCopyFailed()
{
    // The target appeared after the plan was made (a folder of that name):
    // the copy cannot arrive, so the cut source stays.
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("A/IMG_1mic.wav"), content("n1")));
    const PastePlan plan = planPaste({path("A/IMG_1.jpg")}, path("B"));
    QVERIFY(QDir().mkpath(path("B/IMG_1.jpg")));
    PasteOptions cut;
    cut.cut = true;
    const PasteResult result = pasteTask(plan, cut);
    // The failed source is reported by its full path, nothing counts as pasted, and the pair in A
    // is whole. The note is not left alone in B either: picture and note arrive together or not at
    // all.
    QCOMPARE(result.pasted, 0);
    QCOMPARE(result.failed, QStringList{path("A/IMG_1.jpg")});
    QCOMPARE(read(path("A/IMG_1.jpg")), content("p1"));
    QCOMPARE(read(path("A/IMG_1mic.wav")), content("n1"));
    QVERIFY(!QFileInfo::exists(path("B/IMG_1mic.wav")));
}

void TestFileOperations::newTargetNeverOverwritesExistingNote()
{
    // A recording without its picture appears in the target folder after the
    // plan was made: the cut pair stays where it is, and the recording too.
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("A/IMG_1mic.wav"), content("n1")));
    const PastePlan plan = planPaste({path("A/IMG_1.jpg")}, path("B"));
    // At planning time the name was free, so there is an item and no clash. The stray note written
    // next can be noticed only by pasteTask(), which has to look again at the moment of pasting.
    QCOMPARE(plan.items.size(), 1);
    QVERIFY(write(path("B/IMG_1mic.wav"), content("stray")));
    PasteOptions cut;
    cut.cut = true;
    const PasteResult result = pasteTask(plan, cut);
    QCOMPARE(result.pasted, 0);
    QCOMPARE(result.failed, QStringList{path("A/IMG_1.jpg")});
    QCOMPARE(FileTree::entries(path("B")), QStringList{"IMG_1mic.wav"});
    QCOMPARE(read(path("B/IMG_1mic.wav")), content("stray"));
    QCOMPARE(read(path("A/IMG_1.jpg")), content("p1"));
    QCOMPARE(read(path("A/IMG_1mic.wav")), content("n1"));
}

void TestFileOperations::strangersNoteAtTargetIsAClash_data()
{
    // ownNote says whether the picture in A has a recording. inA and inB are the sorted listings
    // expected after a cut, so a skipped picture still appears in inA and a moved one does not.
    QTest::addColumn<bool>("ownNote");
    QTest::addColumn<ClashChoice>("choice");
    QTest::addColumn<QStringList>("inA");
    QTest::addColumn<QStringList>("inB");

    const QStringList pair{"IMG_2.jpg", "IMG_2mic.wav"};
    QTest::newRow("with its note, skip") << true << ClashChoice::Skip << pair << QStringList{"IMG_2mic.wav"};
    QTest::newRow("with its note, new name")
        << true << ClashChoice::NewName << QStringList()
        << QStringList({"IMG_2_N1.jpg", "IMG_2_N1mic.wav", "IMG_2mic.wav"});
    QTest::newRow("with its note, overwrite") << true << ClashChoice::Overwrite << QStringList() << pair;
    QTest::newRow("without a note, skip")
        << false << ClashChoice::Skip << QStringList{"IMG_2.jpg"} << QStringList{"IMG_2mic.wav"};
    QTest::newRow("without a note, new name")
        << false << ClashChoice::NewName << QStringList() << QStringList({"IMG_2_N1.jpg", "IMG_2mic.wav"});
    // Overwriting with a picture that has no note removes the stranger's recording, because
    // leaving it would make it the picture's note. Only IMG_2.jpg remains in B.
    QTest::newRow("without a note, overwrite")
        << false << ClashChoice::Overwrite << QStringList() << QStringList{"IMG_2.jpg"};
}

void TestFileOperations::strangersNoteAtTargetIsAClash()
{
    // Only a stranger's recording has the picture's note name in B: cutting
    // the picture there would pair them, so the user is asked.
    QFETCH(bool, ownNote);
    QFETCH(ClashChoice, choice);
    QFETCH(QStringList, inA);
    QFETCH(QStringList, inB);
    QVERIFY(write(path("A/IMG_2.jpg"), content("p2")));
    if (ownNote)
        QVERIFY(write(path("A/IMG_2mic.wav"), content("n2")));
    QVERIFY(write(path("B/IMG_2mic.wav"), content("stranger")));

    PastePlan plan = planPaste({path("A/IMG_2.jpg")}, path("B"));
    QCOMPARE(plan.clashes, QStringList{path("A/IMG_2.jpg")});
    // A taken note name alone makes the picture a clash, even though no IMG_2.jpg is in B. It must
    // not become an item before the user has chosen.
    QVERIFY(plan.items.isEmpty());
    resolveClashes(plan, choice, path("B"));
    PasteOptions cut;
    cut.cut = true;
    const PasteResult result = pasteTask(plan, cut);
    QCOMPARE(result.failed, QStringList());
    QCOMPARE(FileTree::entries(path("A")), inA);
    QCOMPARE(FileTree::entries(path("B")), inB);
    // Wherever the picture is, its own note (or none) is beside it.
    for (const QString &folder : {QStringLiteral("A"), QStringLiteral("B")}) {
        for (const QString &name : FileTree::entries(path(folder))) {
            if (!name.endsWith(".jpg"))
                continue;
            // The name is copied first because QString::replace() changes the string it is called
            // on. IMG_2_N1.jpg gives IMG_2_N1mic.wav, so renamed pictures are checked by the same
            // rule.
            const QString note = path(folder + "/" + QString(name).replace(".jpg", "mic.wav"));
            // read() returns an empty array for a file that is not there, so the one comparison
            // covers both cases: the picture's own note, or no note at all.
            QCOMPARE(read(note), ownNote ? content("n2") : QByteArray());
        }
    }
    if (choice != ClashChoice::Overwrite)
        QCOMPARE(read(path("B/IMG_2mic.wav")), content("stranger"));
}

// ----- delete ------------------------------------------------------------------

void TestFileOperations::deleteStopsAtFirstFailure()
{
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("A/IMG_1mic.wav"), content("n1")));
    // A folder where a file is expected cannot be removed as a file.
    QVERIFY(QDir().mkpath(path("A/IMG_2.jpg")));
    QVERIFY(write(path("A/IMG_2mic.wav"), content("n2")));
    QVERIFY(write(path("A/IMG_3.jpg"), content("p3")));

    const DeleteResult result =
        deleteFiles({path("A/IMG_1.jpg"), path("A/IMG_2.jpg"), path("A/IMG_3.jpg")});
    // removed counts pictures, not notes: IMG_1.jpg and its note are gone and count as one. The
    // run ends at IMG_2.jpg, so its note and IMG_3.jpg are left untouched.
    QCOMPARE(result.removed, 1);
    QCOMPARE(result.failedName, QString("IMG_2.jpg"));
    QCOMPARE(FileTree::entries(path("A")), QStringList({"IMG_2.jpg", "IMG_2mic.wav", "IMG_3.jpg"}));
}

void TestFileOperations::deleteNamesVoiceNoteThatStays()
{
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    // A folder takes the place of the note, which makes the note the part that cannot be removed.
    // The failure names the note rather than its picture, and the next picture is not tried.
    QVERIFY(QDir().mkpath(path("A/IMG_1mic.wav")));
    QVERIFY(write(path("A/IMG_2.jpg"), content("p2")));
    const DeleteResult result = deleteFiles({path("A/IMG_1.jpg"), path("A/IMG_2.jpg")});
    QCOMPARE(result.failedName, QString("IMG_1mic.wav"));
    QVERIFY(QFileInfo::exists(path("A/IMG_2.jpg")));
}

// ----- rename ------------------------------------------------------------------

void TestFileOperations::renameMovesNoteWithPicture_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("note");

    QTest::newRow("old extension") << "new" << "new.jpg" << "newmic.wav";
    QTest::newRow("new extension") << "new.mp4" << "new.mp4" << "newmic.wav";
    // The note's name is longer than the typed one, but the limit for folders does not apply to
    // files, so 41 characters work for the picture and the note alike.
    QTest::newRow("41 characters") << QString(41, 'k') << QString(41, 'k') + ".jpg" << QString(41, 'k') + "mic.wav";
}

void TestFileOperations::renameMovesNoteWithPicture()
{
    QFETCH(QString, newName);
    QFETCH(QString, picture);
    QFETCH(QString, note);
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("A/IMG_1mic.wav"), content("n1")));
    QString newPath;
    QCOMPARE(renameFile(path("A/IMG_1.jpg"), newName, &newPath), RenameResult::Ok);
    QCOMPARE(newPath, path("A/" + picture));
    // The note takes the new base name whatever happens to the picture's extension: "new.mp4"
    // leads to newmic.wav. The expected list is in sorted order, since "." comes before "m".
    QCOMPARE(FileTree::entries(path("A")), QStringList({picture, note}));
    QCOMPARE(read(path("A/" + note)), content("n1"));
}

void TestFileOperations::renameRefusesTakenNames_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<RenameResult>("expected");

    // existing names an extra file put into A beforehand; an empty cell means that none is needed,
    // because the name is refused for another reason.
    QTest::newRow("bad name") << "" << "a.b" << RenameResult::Invalid;
    QTest::newRow("picture exists") << "new.jpg" << "new" << RenameResult::Exists;
    // Typing the present name leads back to IMG_1.jpg itself. That counts as taken, not as a
    // rename that succeeded without doing anything.
    QTest::newRow("its own name") << "" << "IMG_1" << RenameResult::Exists;
    // new.jpg would be free, but the note could not follow to newmic.wav without replacing a file.
    // The rename is refused before the picture moves, so the pair stays together.
    QTest::newRow("note name taken") << "newmic.wav" << "new" << RenameResult::Exists;
}

void TestFileOperations::renameRefusesTakenNames()
{
    QFETCH(QString, existing);
    QFETCH(QString, newName);
    QFETCH(RenameResult, expected);
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("A/IMG_1mic.wav"), content("n1")));
    if (!existing.isEmpty())
        QVERIFY(write(path("A/" + existing), content("other")));
    const QStringList before = FileTree::entries(path("A"));
    QCOMPARE(renameFile(path("A/IMG_1.jpg"), newName), expected);
    QCOMPARE(FileTree::entries(path("A")), before);
    QCOMPARE(read(path("A/IMG_1mic.wav")), content("n1"));
}

// ----- folders -----------------------------------------------------------------

void TestFileOperations::removeDirKeepsFolderWithHiddenFile()
{
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("A/sub/IMG_2.jpg"), content("p2")));
    QVERIFY(write(path("A/.hidden"), content("h")));
    // False means that something is left. The visible file and the subfolder still go, and only
    // the hidden file holds the folder in place.
    QCOMPARE(removeDirRecursively(path("A/")), false);
    QCOMPARE(FileTree::entries(path("A")), QStringList{".hidden"});
}

void TestFileOperations::removeDirNeverFollowsSymlinks()
{
    QVERIFY(write(path("B/keep/IMG_9.jpg"), content("p9")));
    QVERIFY(write(path("B/file.jpg"), content("f")));
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    // One link leads to a folder and one to a file, both outside A. Removing A has to take away
    // the links themselves; walking through linkedFolder would delete IMG_9.jpg in B.
    QVERIFY(QFile::link(path("B/keep"), path("A/linkedFolder")));
    QVERIFY(QFile::link(path("B/file.jpg"), path("A/linkedFile.jpg")));

    QCOMPARE(removeDirRecursively(path("A") + "/"), true);
    QVERIFY(!QFileInfo::exists(path("A")));
    QCOMPARE(read(path("B/keep/IMG_9.jpg")), content("p9"));
    QCOMPARE(read(path("B/file.jpg")), content("f"));
}

void TestFileOperations::removeDirOfSymlinkRemovesLinkOnly()
{
    QVERIFY(write(path("B/IMG_9.jpg"), content("p9")));
    QVERIFY(QFile::link(path("B"), path("album-link")));
    // With a closing slash the system resolves the link and means the folder behind it. The slash
    // has to be taken off before the path is examined, or the contents of B would be removed.
    QCOMPARE(removeDirRecursively(path("album-link/")), true);
    QVERIFY(!QFileInfo(path("album-link")).isSymLink());
    QCOMPARE(read(path("B/IMG_9.jpg")), content("p9"));
}

void TestFileOperations::removeDirEdgeArguments()
{
    // An empty path is refused, while a folder that is not there counts as removed, since nothing
    // of it is left.
    QCOMPARE(removeDirRecursively(QString()), false);
    QCOMPARE(removeDirRecursively(path("missing/")), true);
    QVERIFY(write(path("A/sub/deeper/IMG_1.jpg"), content("p1")));
    QCOMPARE(removeDirRecursively(path("A/sub")), true);
    QVERIFY(QFileInfo(path("A")).isDir());  // parents stay, even when empty
}

void TestFileOperations::removeDirRemovesDanglingAndLoopingLinks()
{
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("B/target.jpg"), content("t")));
    QVERIFY(QFile::link(path("B/missing.jpg"), path("A/dangling.jpg")));
    // The two links point at each other, so neither can be resolved to a file. The first is made
    // while its target does not exist yet, which a symbolic link allows.
    QVERIFY(QFile::link(path("A/loop2"), path("A/loop1")));
    QVERIFY(QFile::link(path("A/loop1"), path("A/loop2")));
    QVERIFY(QDir().mkpath(path("A/sub")));
    QVERIFY(QFile::link(path("B/gone"), path("A/sub/dangling")));
    QVERIFY(QFile::link(path("B/target.jpg"), path("A/sub/linked.jpg")));

    // The list starts with an old entry to show that the call empties it. Without that, a caller
    // reusing its list would report leftovers from an earlier removal.
    QStringList left{"stale"};
    QCOMPARE(removeDirRecursively(path("A") + "/", &left), true);
    QCOMPARE(left, QStringList());
    // exists() follows links and would say no for a dangling one, so the link itself is asked
    // about too.
    QVERIFY(!QFileInfo(path("A")).exists() && !QFileInfo(path("A")).isSymLink());
    // Nothing a link pointed to was touched or made.
    QCOMPARE(FileTree::entries(path("B")), QStringList{"target.jpg"});
    QCOMPARE(read(path("B/target.jpg")), content("t"));
}

void TestFileOperations::removeDirNamesWhatIsLeft()
{
    QVERIFY(write(path("A/IMG_1.jpg"), content("p1")));
    QVERIFY(write(path("A/.hidden"), content("h")));
    QVERIFY(write(path("A/sub/.deeper"), content("d")));
    QVERIFY(write(path("A/sub/IMG_2.jpg"), content("p2")));
    // A named pipe is neither a regular file nor a folder nor a link, and the removal leaves it
    // alone as it does hidden files. mkfifo() is a C call and needs the name in the file system's
    // encoding.
    QCOMPARE(::mkfifo(QFile::encodeName(path("A/pipe")).constData(), 0600), 0);
    QStringList left;
    QCOMPARE(removeDirRecursively(path("A"), &left), false);
    // The names are relative to the removed folder and sorted. "sub" is not listed for itself: it
    // stays only because of .deeper, while IMG_2.jpg beside it is gone.
    QCOMPARE(left, QStringList({".hidden", "pipe", "sub/.deeper"}));
    QCOMPARE(FileTree::entries(path("A/sub")), QStringList{".deeper"});
}

// ----- list menu -----------------------------------------------------------------

void TestFileOperations::listMenuOffers_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("nothing selected, empty clipboard") << false << true << false << QStringList({"all", "allcancel"});
    QTest::newRow("selection on a PC folder")
        << true << true << false << QStringList({"all", "copy", "cut", "del", "rename", "allcancel", "explorerShowFile"});
    QTest::newRow("clipboard, nothing selected") << false << true << true << QStringList({"all", "paste", "allcancel"});
    // On a folder that cannot be written to, copy, cut, paste, delete and rename all disappear,
    // even with a selection and a full clipboard. Selecting and showing the file remain.
    QTest::newRow("adb camera with selection and clipboard")
        << true << false << true << QStringList({"all", "allcancel", "explorerShowFile"});
}

void TestFileOperations::listMenuOffers()
{
    QFETCH(bool, selected);
    QFETCH(bool, writable);
    QFETCH(bool, clipboard);
    QFETCH(QStringList, keys);
    QCOMPARE(offeredListMenuKeys(selected, writable, clipboard), keys);
    // Each offered key needs a label, or the menu would show a blank entry. The full list has nine
    // keys, one more than the eight that appear in the rows.
    for (const QString &key : keys)
        QVERIFY(!listMenuLabel(key).isEmpty());
    QCOMPARE(listMenuKeys().size(), 9);
}

// The disk operations need no window, so the test runs with a plain core application and no
// display. The moc include below is needed because a class with Q_OBJECT is defined in this source
// file.
QTEST_GUILESS_MAIN(TestFileOperations)
#include "tst_fileoperations.moc"
