// Tools drawn by hand between whole units: the window measures the place a
// save keeps. For every registered family, boxes and circles drawn with the
// mouse at seeded random places on the family's window on page 2 read the
// same figures in the window, in the file saved from it (the same window
// reopened on it) and on the multi-image page that reads the file.

#include "analysispagedriver.h"
#include "analysiswindowfamilies.h"
#include "analysis/analysisobjrecord.h"
#include "analysis/analysiswidget.h"
#include "multiimage/mimgfilereader.h"
#include "multiimage/simginfo.h"
#include "shell/kivdudavez.h"
#include "familytestfacts.h"
#include "trywait.h"
#include <analysiswindowbase.h>
#include <cf.h>
#include <graphicsview.h>
#include <scripteddialogprovider.h>
#include <temptoolrecords.h>
#include <toolpanelcontroller.h>
#include <toolresults.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// A window of the real program on page 2, on one file.
struct PageSession : AnalysisPageSession
{
    QListWidget *toolList() const { return analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget")); }

    // Draws a tool of the kind from one scene point to another with the
    // mouse, as the user does: press, drag, let go on the drawing overlay.
    void draw(ToolPanelController::ToolKind kind, const QPointF &from, const QPointF &to)
    {
        analysis->toolPanel()->toolMenuClicked(kind);
        QWidget *overlay = nullptr;
        for (QWidget *w : view()->findChildren<QWidget *>())
            if (w->inherits("DrawWidget"))
                overlay = w;
        QVERIFY(overlay);
        const QPoint a = view()->mapFromScene(from);
        const QPoint b = view()->mapFromScene(to);
        const auto send = [overlay](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, pos, overlay->mapToGlobal(pos), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(overlay, &event);
        };
        send(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
    }

    // A tool's row as the window shows it: maximum, minimum, average.
    QStringList row(const QString &tool) const
    {
        const QListWidget *list = toolList();
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem *item = list->item(i);
            if (item->data(Qt::UserRole).toString() == tool)
                return {item->data(Qt::UserRole + 2).toString(), item->data(Qt::UserRole + 1).toString(),
                        item->data(Qt::UserRole + 3).toString()};
        }
        return {};
    }

    // Every tool's place as the view hands it to a save, by name.
    QMap<QString, QPolygonF> places() const
    {
        QList<SendTempToolInfo> tools;
        view()->saveAllTempToolInfo(tools);
        QMap<QString, QPolygonF> out;
        for (const SendTempToolInfo &tool : tools)
            out.insert(tool.toolName, tool.polygon);
        return out;
    }
};

QString pageFigure(float value)
{
    return ToolResults::figureText(SImgInfo::isAbsent(value) ? ToolResults::NoValue : value, TEMP_UNIT_C);
}

} // namespace

class TestDrawnSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnToolsReadTheSameAfterSave_data();
    void drawnToolsReadTheSameAfterSave();

private:
    QTemporaryDir m_home;
    int m_fileCount = 0;
};

void TestDrawnSave::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestDrawnSave::drawnToolsReadTheSameAfterSave_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QSize>("scene");
    QTest::addColumn<quint32>("seed");
    // each model a family's files are tested at, a few seeds each
    for (const QString &family : analysisWindowFamilyNames())
        if (const FamilyTestFacts *facts = familyTestFacts(family))
            for (const SceneSize &size : facts->sceneSizes())
                for (quint32 seed = 1; seed <= 4; ++seed)
                    QTest::addRow("%s, seed %u", qPrintable(size.name), seed)
                        << family << size.model << size.scene << seed;
}

void TestDrawnSave::drawnToolsReadTheSameAfterSave()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, model);
    QFETCH(QSize, scene);
    QFETCH(quint32, seed);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const QString folder = m_home.filePath(QStringLiteral("album/S%1").arg(++m_fileCount));
    const QString path = AnalysisPageDriver::writeFile(folder, QStringLiteral("IMG_20240111_101010") + facts->suffix(),
                                                       facts->file({}, 0, model));
    QVERIFY(!path.isEmpty());
    PageSession s;
    QVERIFY(s.open(path));
    QCOMPARE(s.view()->getSceneRect().size(), QSizeF(scene));
    TV_TRY_VERIFY(!s.view()->getBgImg().isNull());
    const int toolsBefore = s.toolList()->count();

    // two boxes and two circles anywhere inside the picture, at least a
    // tenth of it wide and high
    QRandomGenerator random(seed);
    const auto somewhere = [&] {
        const double w = scene.width() * (0.1 + 0.3 * random.generateDouble());
        const double h = scene.height() * (0.1 + 0.3 * random.generateDouble());
        const double x = 10 + (scene.width() - 20 - w) * random.generateDouble();
        const double y = 10 + (scene.height() - 20 - h) * random.generateDouble();
        return QRectF(x, y, w, h);
    };
    const QStringList names = {"R1", "C1", "R2", "C2"};
    for (const QString &name : names) {
        const QRectF box = somewhere();
        s.draw(name.startsWith(QLatin1Char('R')) ? ToolPanelController::RectKind : ToolPanelController::CircleKind,
               box.topLeft(), box.bottomRight());
    }
    TV_TRY_COMPARE(s.toolList()->count(), toolsBefore + names.size());
    QMap<QString, QStringList> shown;
    for (const QString &name : names) {
        TV_TRY_VERIFY(!s.row(name).isEmpty() && !s.row(name).at(0).isEmpty());
        shown.insert(name, s.row(name));
    }
    const QMap<QString, QPolygonF> drawn = s.places();

    // saved and opened again: the same places and the same figures
    s.click("saveM");
    QVERIFY(s.reload(path));
    TV_TRY_COMPARE(s.toolList()->count(), toolsBefore + names.size());
    const QMap<QString, QPolygonF> reopened = s.places();
    for (const QString &name : names) {
        QCOMPARE(reopened.value(name), drawn.value(name));
        TV_TRY_COMPARE(s.row(name), shown.value(name));
    }

    // the multi-image page reads the same figures from the file
    const int devType = s.page->objectRecord(s.page->currentObjectIndex())->devType;
    SImgInfo info;
    QString message;
    QVERIFY2(MImgFileReader::readImageResults(path, &info, devType, &message), qPrintable(message));
    for (const QString &name : names) {
        const int n = name.mid(1).toInt();
        const int index = name.startsWith(QLatin1Char('R')) ? SImgInfo::rectIndex(n) : SImgInfo::circleIndex(n);
        const QStringList page = {pageFigure(info.values[size_t(index)]), pageFigure(info.values[size_t(index + 1)]),
                                  pageFigure(info.values[size_t(index + 2)])};
        QVERIFY2(page == shown.value(name), qPrintable(QStringLiteral("%1: window %2, page three %3")
                                                             .arg(name, shown.value(name).join(QLatin1Char(' ')),
                                                                  page.join(QLatin1Char(' ')))));
    }
}

QTEST_MAIN(TestDrawnSave)
#include "tst_drawnsave.moc"
