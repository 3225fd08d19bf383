// A photo opened on page 2 and saved (over itself or as a new file) is read
// again by page 3, whose figure of every tool is then the one the file held,
// or, where it held none, the one the window measured. Rows for every
// registered family with tools to keep; then the Lorvan record, whose tools
// carry their figures: without figures (as the pocket camera writes them),
// with the camera's figures, with null figures; saved as, saved over itself
// and saved after an edit. Files are built byte by byte and saved through
// the window's own buttons.

#include "analysispagedriver.h"
#include "analysiswindowfamilies.h"
#include "analysis/analysisobjrecord.h"
#include "analysis/analysiswidget.h"
#include "multiimage/mimgfilereader.h"
#include "multiimage/simginfo.h"
#include "familytestfacts.h"
#include "lorvanfilebuilder.h"
#include "testfiles.h"
#include "trywait.h"

#include <analysiswindowbase.h>
#include <graphicsview.h>
#include <lorvanfile.h>
#include <lorvaninforecord.h>
#include <temptoolrecords.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QSpinBox>
#include <QtTest>

#include <cmath>

namespace {

// Page 3's indices of a tool's figures: a point's one, else maximum,
// minimum, average.
QVector<int> figureIndices(const SendTempToolInfo &tool)
{
    switch (tool.toolType) {
    case 0: return {SImgInfo::pointIndex(tool.toolIndex)};
    case 1: return {SImgInfo::LineIndex, SImgInfo::LineIndex + 1, SImgInfo::LineIndex + 2};
    case 2: {
        const int i = SImgInfo::circleIndex(tool.toolIndex);
        return {i, i + 1, i + 2};
    }
    default: {
        const int i = SImgInfo::rectIndex(tool.toolIndex);
        return {i, i + 1, i + 2};
    }
    }
}

QVector<float> windowFigures(const SendTempToolInfo &tool)
{
    if (tool.toolType == 0)
        return {tool.maxTemp};
    return {tool.maxTemp, tool.minTemp, tool.avgTemp};
}

bool allMeasured(GraphicsView *view, int count)
{
    QList<SendTempToolInfo> tools;
    view->saveAllTempToolInfo(tools);
    if (tools.size() != count)
        return false;
    for (const SendTempToolInfo &tool : qAsConst(tools)) {
        if (!std::isfinite(tool.maxTemp))
            return false;
    }
    return true;
}

// The Lorvan record's tools: P1, R1 and L1 in the 240 x 320 view's units,
// their figures as figures says ("none": no keys, "camera": numbers,
// "null": no reading).
QByteArray lorvanRecord(const QString &figures)
{
    struct Tool
    {
        int type, index, x1, y1, x2, y2;
        double max, min, avg;
    };
    const Tool tools[] = {{0, 1, 60, 80, 70, 90, 63.4, 63.4, 63.4},
                          {3, 1, 40, 60, 140, 200, 71.25, 18.5, 33.75},
                          {1, 1, 20, 290, 220, 290, 55.5, 21.25, 30.5}};
    QJsonArray infos;
    for (const Tool &t : tools) {
        QJsonObject tool{{"rect", QJsonObject{{"polygon", QJsonArray{QJsonObject{{"x", t.x1}, {"y", t.y1}},
                                                                      QJsonObject{{"x", t.x2}, {"y", t.y2}}}}}},
                         {"toolType", t.type},
                         {"toolIndex", t.index}};
        if (figures == QLatin1String("camera")) {
            tool.insert(QStringLiteral("maxTemp"), t.max);
            tool.insert(QStringLiteral("minTemp"), t.min);
            tool.insert(QStringLiteral("avgTemp"), t.avg);
        } else if (figures == QLatin1String("null")) {
            for (const char *key : {"maxTemp", "minTemp", "avgTemp"})
                tool.insert(QLatin1String(key), QJsonValue(QJsonValue::Null));
        }
        infos.append(tool);
    }
    return QJsonDocument(QJsonObject{{"note", "mug"}, {"isOnlyIrImg", false}, {"tempInfos", infos}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

class TestSavedFigures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void savedFileKeepsEveryToolsFigures_data();
    void savedFileKeepsEveryToolsFigures();
    void lorvanRecordHoldsTheFigures_data();
    void lorvanRecordHoldsTheFigures();

private:
    // Opens path, saves it as how says ("save as", "save", "edit then
    // save"), and compares page 3's figures of the saved file with the
    // original's where it has them and with the window's elsewhere.
    void saveAndCompare(const QString &path, int toolCount, const QString &how);

    QTemporaryDir m_home;
    QString m_album;
    int m_rowCount = 0;
};

void TestSavedFigures::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestSavedFigures::init()
{
    m_album = m_home.filePath(QStringLiteral("album/D%1").arg(++m_rowCount));
    QVERIFY(QDir().mkpath(m_album));
}

void TestSavedFigures::saveAndCompare(const QString &path, int toolCount, const QString &how)
{
    const QByteArray originalBytes = readBytes(path);
    AnalysisPageSession s;
    QVERIFY(s.open(path));
    const int devType = s.page->objectRecord(s.page->currentObjectIndex())->devType;
    SImgInfo original;
    QVERIFY(MImgFileReader::readImageResults(path, &original, devType));
    TV_TRY_VERIFY(allMeasured(s.view(), toolCount));
    if (how == QLatin1String("edit then save")) {
        auto *transparency = s.analysis->findChild<QSpinBox *>(QStringLiteral("messFusionV"));
        QVERIFY(transparency);
        transparency->setValue(transparency->value() == 70 ? 60 : 70);
        QVERIFY(s.analysis->hasUnsavedChanges());
    }
    QString target = path;
    if (how == QLatin1String("save as")) {
        target = m_album + QStringLiteral("/copy") + path.mid(path.lastIndexOf(QLatin1Char('.')));
        s.dialogs.answerText(target);
        s.click("toSaveM");
        QVERIFY2(QFileInfo::exists(target), "save as wrote nothing");
        QCOMPARE(readBytes(path), originalBytes);
    } else {
        s.click("saveM");
    }
    QList<SendTempToolInfo> measured;
    s.view()->saveAllTempToolInfo(measured);
    QCOMPARE(measured.size(), toolCount);

    SImgInfo saved;
    QVERIFY(MImgFileReader::readImageResults(target, &saved, devType));
    for (int i : {0, 1, 2})
        QCOMPARE(saved.values[size_t(i)], original.values[size_t(i)]);
    for (const SendTempToolInfo &tool : qAsConst(measured)) {
        const QVector<int> indices = figureIndices(tool);
        const QVector<float> window = windowFigures(tool);
        for (int k = 0; k < indices.size(); ++k) {
            const float before = original.values[size_t(indices[k])];
            const float expected = SImgInfo::isAbsent(before) ? window[k] : before;
            const float after = saved.values[size_t(indices[k])];
            if (!qFuzzyCompare(after, expected))
                QFAIL(qPrintable(QStringLiteral("%1 figure %2: page 3 reads %3, expected %4 (file before: %5, window: %6)")
                                     .arg(tool.toolName)
                                     .arg(k)
                                     .arg(double(after))
                                     .arg(double(expected))
                                     .arg(double(before))
                                     .arg(double(window[k]))));
        }
    }
}

void TestSavedFigures::savedFileKeepsEveryToolsFigures_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("how");
    for (const QString &family : analysisWindowFamilyNames()) {
        const FamilyTestFacts *facts = familyTestFacts(family);
        if (!facts || facts->toolsToKeep().isEmpty())
            continue;
        for (const char *how : {"save as", "save"})
            QTest::newRow(qPrintable(family + QStringLiteral(", ") + QLatin1String(how))) << family << how;
    }
}

void TestSavedFigures::savedFileKeepsEveryToolsFigures()
{
    QFETCH(QString, family);
    QFETCH(QString, how);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const QVector<SampleTool> tools = facts->toolsToKeep();
    const QString path = m_album + QStringLiteral("/IMG_20240519_182240") + facts->suffix();
    QVERIFY(writeBytes(path, facts->file(tools)));
    saveAndCompare(path, tools.size(), how);
}

void TestSavedFigures::lorvanRecordHoldsTheFigures_data()
{
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QString>("how");
    for (const char *figures : {"none", "camera", "null"}) {
        for (const char *how : {"save as", "save", "edit then save"})
            QTest::newRow(qPrintable(QStringLiteral("figures %1, %2").arg(QLatin1String(figures), QLatin1String(how))))
                << QString::fromLatin1(figures) << QString::fromLatin1(how);
    }
}

void TestSavedFigures::lorvanRecordHoldsTheFigures()
{
    QFETCH(QString, figures);
    QFETCH(QString, how);
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.json = lorvanRecord(figures);
    const QString path = m_album + QStringLiteral("/KivLorvan_mug.jpg");
    QVERIFY(writeBytes(path, LorvanFileBuilder::file(recipe)));
    saveAndCompare(path, 3, how);

    // the Lorvan reader finds the same figures page 3 shows, and the
    // camera's figures where the file had them
    if (figures != QLatin1String("camera"))
        return;
    const QString target = how == QLatin1String("save as") ? m_album + QStringLiteral("/copy.jpg") : path;
    LorvanFile back;
    QVERIFY(LorvanFile::read(target, &back));
    const LorvanInfoRecord record = LorvanInfoRecord::fromFile(back, 7);
    QCOMPARE(record.tempInfos.size(), 3);
    QCOMPARE(record.tempInfos.at(0).maxTemp(), 63.4f);
    QCOMPARE(record.tempInfos.at(1).minTemp(), 18.5f);
    QCOMPARE(record.tempInfos.at(2).avgTemp(), 30.5f);
}

QTEST_MAIN(TestSavedFigures)
#include "tst_savedfigures.moc"
