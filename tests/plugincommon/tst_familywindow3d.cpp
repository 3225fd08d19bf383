// The 3-D view is asked for only with a temperature frame to show: a window
// with no file open sends nothing, in every family.
#include "alignsettingfile.h"
#include "imganalysis.h"
#include "imganalysisfiskel.h"
#include "imganalysislorvan.h"
#include "imganalysisobrano.h"
#include "imganalysistavelo.h"

#include <cf.h>
#include <kitclock.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using WindowMaker = std::function<AnalysisWindowBase *()>;
Q_DECLARE_METATYPE(WindowMaker)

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
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    QVERIFY(AlignSettingFile::configFolder().startsWith(m_home.path()));
    KitClock::setTimeScale(0.0);
}

void TestFamilyWindow3D::noFrameNoRequest_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::newRow("Tavelo") << WindowMaker([] { return new ImgAnalySisTavelo; });
    QTest::newRow("Ressik") << WindowMaker([] { return new ImgAnalySis; });
    QTest::newRow("Obrano") << WindowMaker([] { return new ImgAnalysisObrano; });
    QTest::newRow("Fiskel") << WindowMaker([] { return new ImgAnalysisFiskel; });
    QTest::newRow("Lorvan") << WindowMaker([] { return new ImgAnalysisLorvan; });
}

void TestFamilyWindow3D::noFrameNoRequest()
{
    QFETCH(WindowMaker, make);
    std::unique_ptr<AnalysisWindowBase> window(make());
    QSignalSpy requests(window.get(), &AnalysisWindowBase::sendShow3DImg);
    window->img3dClicked();
    QCOMPARE(requests.count(), 0);
}

QTEST_MAIN(TestFamilyWindow3D)
#include "tst_familywindow3d.moc"
