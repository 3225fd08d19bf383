// The 3-D view is asked for only with a temperature frame to show: a window
// with no file open sends nothing, in every family.
#include "alignsettingfile.h"
#include "familywindows.h"

#include <cf.h>
#include <kitclock.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestFamilyWindow3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noFrameNoRequest_data();
    void noFrameNoRequest();

private:
    QTemporaryDir m_home;
};

void TestFamilyWindow3D::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    // Home, configuration folder and settings store all move into the temporary folder before a
    // window is made. The check on configFolder() proves the alignment files resolve there too,
    // and a failure here stops the run before a test can touch the user's own settings.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    QVERIFY(AlignSettingFile::configFolder().startsWith(m_home.path()));
    KitClock::setTimeScale(0.0);
}

void TestFamilyWindow3D::noFrameNoRequest_data()
{
    QTest::addColumn<QString>("family");
    for (const QString &family : familyNames())
        QTest::newRow(qPrintable(family)) << family;
}

void TestFamilyWindow3D::noFrameNoRequest()
{
    QFETCH(QString, family);
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    QVERIFY(window);
    // The spy is in place before the click, so a request sent from within img3dClicked() is
    // counted. No loadImageAnalysis() has run on this window, which is the state under test.
    QSignalSpy requests(window.get(), &AnalysisWindowBase::sendShow3DImg);
    window->img3dClicked();
    QCOMPARE(requests.count(), 0);
}

QTEST_MAIN(TestFamilyWindow3D)
#include "tst_familywindow3d.moc"
