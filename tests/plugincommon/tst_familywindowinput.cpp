// The render timer of the window on show wakes on the user's input anywhere in
// the program, in every family that renders on a timer: a change on the
// window's side of the composition (a transparency typed, a box stepped)
// reaches the picture only on a tick. A family that renders when asked runs
// no timer for input either. The rows are the registered families, each
// with a photo of its first model of the catalogue.
#include "alignsettingfile.h"
#include "familywindows.h"
#include "modelphoto.h"
#include "trywait.h"

#include <cf.h>
#include <cu.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>
#include <trailerprobe.h>

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestFamilyWindowInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void inputWakesTheIdleRenderTimer_data();
    void inputWakesTheIdleRenderTimer();

private:
    QTemporaryDir m_home;
};

void TestFamilyWindowInput::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    QVERIFY(AlignSettingFile::configFolder().startsWith(m_home.path()));
    KitClock::setTimeScale(0.0);
}

void TestFamilyWindowInput::inputWakesTheIdleRenderTimer_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    for (const QString &family : familyNames()) {
        const QList<int> types = familyRegistry().devTypes(family);
        QVERIFY2(!types.isEmpty(), qPrintable(family));
        const ModelPhoto photo = modelPhoto(types.first());
        QVERIFY2(!photo.isNull(), qPrintable(family));
        QTest::newRow(qPrintable(family)) << family << QStringLiteral("IMG_1") + photo.suffix << photo.bytes;
    }
}

void TestFamilyWindowInput::inputWakesTheIdleRenderTimer()
{
    QFETCH(QString, family);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    ScriptedDialogProvider dialogs;
    const QString path = m_home.filePath(family + QLatin1Char('/') + name);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    // the model as the page finds it
    const int devType = TrailerProbe::probe(path).devType;
    QVERIFY(devType >= 0);
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    QVERIFY(window);
    window->setObjectName(family + QStringLiteral("1700000000003"));
    QVERIFY(window->loadImageAnalysis(path, devType));
    emit window->updateToThreadSleepTime(window->objectName());
    auto *label = window->findChild<QLabel *>(QStringLiteral("messMax"));
    QVERIFY(label);
    if (!window->isRenderTimerActive()) {
        // renders when asked: a key pressed arms no render timer
        QTest::keyClick(label, Qt::Key_Shift);
        QVERIFY(!window->isRenderTimerActive());
        return;
    }
    auto *timer = window->findChild<QTimer *>();
    QVERIFY(timer);
    // nothing new: the timer stops after its idle ticks
    TV_TRY_VERIFY(!timer->isActive());

    // a key pressed anywhere, here on a label of the side panel
    QTest::keyClick(label, Qt::Key_Shift);
    QVERIFY(timer->isActive());
    TV_TRY_VERIFY(!timer->isActive());

    // a window the page does not show stays asleep
    emit window->updateToThreadSleepTime(QStringLiteral("Other1700000000004"));
    QTest::keyClick(label, Qt::Key_Shift);
    QVERIFY(!timer->isActive());
}

QTEST_MAIN(TestFamilyWindowInput)
#include "tst_familywindowinput.moc"
