// Save-as through the real main window, page 2 and the window's adapter
// onto the very file the window opened (by its name, or through a linked
// folder either way), after a tool was drawn on its view with the mouse: the
// file then holds the tool, the old file is in the trash, and the window has
// nothing unsaved, so removing the object from the page asks no question;
// the page's tile shows the file as it now is.

#include "analysispagedriver.h"
#include "analysis/analysiswidget.h"
#include "shell/kivdudavez.h"
#include "trywait.h"

#include "analysiswindowfamilies.h"
#include "familytestfacts.h"
#include "testfiles.h"
#include "trashcontents.h"

#include <analysiswindowbase.h>
#include <cf.h>
#include <drawwidget.h>
#include <graphicsview.h>
#include <menutoolbase.h>
#include <scripteddialogprovider.h>
#include <toolpanelcontroller.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void sendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The tool menu's rectangle, then a press, a drag and a release on the
// view's drawing overlay, as the user's mouse does.
bool drawRectangle(AnalysisWindowBase *window)
{
    auto *menu = window->findChild<MenuToolBase *>();
    auto *rect = menu ? menu->findChild<QAbstractButton *>(QStringLiteral("rect")) : nullptr;
    if (!rect)
        return false;
    rect->click();
    GraphicsView *view = window->toolPanel()->parts().view;
    auto *overlay = view->findChild<DrawWidget *>();
    if (!overlay || !overlay->isVisible())
        return false;
    const QPointF centre = view->sceneRect().center();
    const QPoint from = view->mapFromScene(centre + QPointF(-30, -20));
    const QPoint to = view->mapFromScene(centre + QPointF(20, 25));
    sendMouse(overlay, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    return true;
}

} // namespace

class TestSaveAsOntoItself : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveAsOntoTheOpenedFile_data();
    void saveAsOntoTheOpenedFile();

private:
    QTemporaryDir m_home;
    int m_count = 0;
};

void TestSaveAsOntoItself::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

namespace {

// The name the window opens the file by, and the one it saves as onto.
enum class Names { Same, SavedThroughLink, OpenedThroughLink };

} // namespace

Q_DECLARE_METATYPE(Names)

void TestSaveAsOntoItself::saveAsOntoTheOpenedFile_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<Names>("names");
    for (const QString &family : analysisWindowFamilyNames()) {
        if (!familyTestFacts(family))
            continue;
        QTest::newRow(qPrintable(family)) << family << Names::Same;
        QTest::newRow(qPrintable(family + ", saved through a linked folder")) << family << Names::SavedThroughLink;
        QTest::newRow(qPrintable(family + ", opened through a linked folder")) << family << Names::OpenedThroughLink;
    }
}

void TestSaveAsOntoItself::saveAsOntoTheOpenedFile()
{
    QFETCH(QString, family);
    QFETCH(Names, names);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const QString album = m_home.filePath(QStringLiteral("album/D%1").arg(++m_count));
    QVERIFY(QDir().mkpath(album));
    // alias -> album
    const QString alias = m_home.filePath(QStringLiteral("alias%1").arg(m_count));
    QCOMPARE(::symlink(QFile::encodeName(album).constData(), QFile::encodeName(alias).constData()), 0);
    const QString path = album + "/IMG_0001" + facts->suffix();
    const QString linked = alias + "/IMG_0001" + facts->suffix();
    const QString opened = names == Names::OpenedThroughLink ? linked : path;
    const QString savedAs = names == Names::SavedThroughLink ? linked : path;
    const QByteArray before = facts->file({}, 0);
    QVERIFY(writeBytes(path, before));
    const int toolsBefore = facts->storedTools(path).size();
    const QMap<QString, QByteArray> trashBefore = trashContents();

    AnalysisPageSession s;
    QVERIFY(s.open(opened));
    QVERIFY(drawRectangle(s.analysis));
    TV_TRY_VERIFY(s.analysis->hasUnsavedChanges());
    const int asked = s.dialogs.questions().size();
    s.saveAsOnto(savedAs);
    // the file name, then the replacement, which names the file
    QCOMPARE(s.dialogs.questions().size(), asked + 2);
    QCOMPARE(s.dialogs.questions().last().text.split(QLatin1Char('\n')).mid(1),
             QStringList{QFileInfo(path).fileName()});

    // the file holds the tool drawn; the old one is in the trash
    QCOMPARE(fileTypeOf(path), mode_t(S_IFREG));
    QVERIFY(readBytes(path) != before);
    QCOMPARE(facts->storedTools(path).size(), toolsBefore + 1);
    const QMap<QString, QByteArray> trashed = trashedSince(trashBefore);
    QCOMPARE(trashed.keys(), QStringList{savedAs});
    QVERIFY(trashed.value(savedAs) == before);

    // nothing is left unsaved: the page's tile shows the file's new size,
    // and the object goes without a question
    QVERIFY(!s.analysis->hasUnsavedChanges());
    const AnalysisObjRecord *record = s.page->objectRecord(0);
    QVERIFY(record);
    QCOMPARE(record->fileSize, QFileInfo(path).size());
    QCOMPARE(record->modifyTime, QFileInfo(path).lastModified());
    // the file is the window's own as it wrote it: a save asks nothing
    s.click("saveM");
    QCOMPARE(s.dialogs.questions().size(), asked + 2);
    AnalysisPageDriver driver(&s.window, &s.dialogs);
    driver.clickRemove();
    QCOMPARE(s.dialogs.questions().size(), asked + 2);
    QCOMPARE(s.page->objectCount(), 0);
}

QTEST_MAIN(TestSaveAsOntoItself)
#include "tst_saveasontoitself.moc"
