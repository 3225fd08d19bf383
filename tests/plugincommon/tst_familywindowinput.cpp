// The render timer of the window on show wakes on the user's input anywhere in
// the program, in every family that renders on a timer: a change on the
// window's side of the composition (a transparency typed, a box stepped)
// reaches the picture only on a tick.
#include "alignsettingfile.h"
#include "camerafilebuilder.h"
#include "familywindows.h"
#include "lorvanfilebuilder.h"
#include "obranofilebuilder.h"
#include "ressikfilebuilder.h"

#include <cf.h>
#include <cu.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QByteArray taveloPhoto()
{
    // a type 4 (KivVestro) photo, upright
    CameraFileBuilder::FileRecipe recipe = CameraFileBuilder::vestroPhoto();
    recipe.trailer.transform = {};
    return CameraFileBuilder::file(recipe);
}

} // namespace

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
    QTest::addColumn<int>("devType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Tavelo") << "Tavelo" << 4 << "IMG_1.jpg" << taveloPhoto();
    QTest::newRow("Ressik") << "Ressik" << 0 << "IMG_2.jpg" << RessikFileBuilder::file(RessikFileBuilder::sample(0));
    QTest::newRow("Obrano") << "Obrano" << 2 << "IMG_3.bmp" << ObranoFileBuilder::file(ObranoFileBuilder::sample());
    QTest::newRow("Lorvan") << "Lorvan" << 7 << "IMG_4.jpg" << LorvanFileBuilder::file(LorvanFileBuilder::sample());
}

void TestFamilyWindowInput::inputWakesTheIdleRenderTimer()
{
    QFETCH(QString, family);
    QFETCH(int, devType);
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
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    QVERIFY(window);
    window->setObjectName(family + QStringLiteral("1700000000003"));
    QVERIFY(window->loadImageAnalysis(path, devType));
    emit window->updateToThreadSleepTime(window->objectName());
    QVERIFY(window->isRenderTimerActive());
    auto *timer = window->findChild<QTimer *>();
    QVERIFY(timer);
    // nothing new: the timer stops after its idle ticks
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 10000);

    // a key pressed anywhere, here on a label of the side panel
    auto *label = window->findChild<QLabel *>(QStringLiteral("messMax"));
    QVERIFY(label);
    QTest::keyClick(label, Qt::Key_Shift);
    QVERIFY(timer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 10000);

    // a window the page does not show stays asleep
    emit window->updateToThreadSleepTime(QStringLiteral("Other1700000000004"));
    QTest::keyClick(label, Qt::Key_Shift);
    QVERIFY(!timer->isActive());
}

QTEST_MAIN(TestFamilyWindowInput)
#include "tst_familywindowinput.moc"
