/*
 * Tests how a set of records turns into JSON and back: which keys are written, which input is
 * ignored, and what precision survives. The table-driven test serializes a record, lets it read a
 * fragment, serializes it again and compares the result with the first JSON plus the changes
 * listed for that row. Other tests compare against a handwritten default document, send a record
 * through compact text, or exercise the small geometry types directly. The prepared record and the
 * default JSON are shared fixtures, so changing a value in either one shifts the expected results
 * of several tests.
 */
#include "commimginfojson.h"
#include "qpointfjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtMath>
#include <QtTest>

namespace {

QPolygonF polygonOf(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

QJsonObject parseObject(const QByteArray &text)
{
    // Fixtures must be valid JSON with an object at the top. Anything else ends the whole test
    // program through qFatal, so deliberately broken text has to be parsed elsewhere.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad fixture: %s", text.constData());
    return doc.object();
}

QJsonObject written(const CommImgInfoJson &record)
{
    // Starting from an empty object means the result holds only the keys that write itself puts
    // there.
    QJsonObject json;
    record.write(json);
    return json;
}

QString pretty(const QJsonObject &json)
{
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
}

// Keys of patch replace those of base; a null value removes the key.
QJsonObject patched(QJsonObject base, const QJsonObject &patch)
{
    // Replacement works on whole top-level values and does not merge nested objects. A row that
    // changes one number inside isoInfo must therefore list all six of its keys. The base is a
    // by-value copy, so the caller's object stays as it was.
    for (auto it = patch.begin(); it != patch.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// The default record's JSON, written out by hand from the record's contract.
const QByteArray DefaultJson = R"({
    "isShowCenter": true, "isShowMax": true, "isShowMin": true, "isShowValue": true,
    "isOnlyIrImg": false, "isShowPalette": false, "isOpenSuper": false,
    "transparency": 50,
    "tempInfos": [], "diffInfos": [],
    "isoInfo": {"scaleIndex": 0, "colorIndex": 0, "imgMaxTemp": 0, "imgMinTemp": 0,
                "seekMax": 0, "seekMin": 0},
    "imgModelInfo": {"pipGeo": {"x": 0, "y": 0, "w": 0, "h": 0}, "imgModel": 0, "pipTrans": 50},
    "note": "", "qrCode": "",
    "viewTransform": {"m11": 1, "m12": 0, "m21": 0, "m22": 1, "dx": 0, "dy": 0}
})";

// A record in which every field differs from its default.
CommImgInfoJson preparedRecord()
{
    CommImgInfoJson record;
    record.setIsShowCenterTemp(false);
    record.setIsShowMaxTemp(false);
    record.setIsShowMinTemp(false);
    record.setIsShowTempValue(false);
    record.setIsOnlyIrImg(true);
    record.setIsShowPaletteFlag(true);
    record.setTransparency(70);
    record.setIsOpenSuper(true);

    KivTempToolJson point;
    point.setRectF(polygonOf({QPointF(12.25, 7.5)}));
    point.setToolType(0);
    point.setToolIndex(1);
    // The temperatures set in this function have short binary fractions, such as 21.5, -5.25 and
    // 30.125. Float holds them exactly, so they equal the decimal numbers in the expected JSON
    // without rounding.
    point.setMinTemp(21.5f);
    point.setMaxTemp(21.5f);
    point.setAvgTemp(21.5f);
    KivTempToolJson rect;
    rect.setRectF(polygonOf({QPointF(1, 2), QPointF(30.5, 40.75)}));
    rect.setToolType(3);
    rect.setToolIndex(2);
    rect.setMinTemp(-5.25f);
    rect.setMaxTemp(88.5f);
    rect.setAvgTemp(30.125f);
    record.setTempInfos({point, rect});
    record.setDiffInfos({KivDiffJson(QStringLiteral("P1"), QStringLiteral("R2"))});

    KivIsoInfoJson iso;
    iso.setScaleIndex(2);
    iso.setColorIndex(4);
    iso.setImgMaxTemp(88.5f);
    iso.setImgMinTemp(-5.25f);
    iso.setSeekMax(60.0f);
    iso.setSeekMin(10.0f);
    record.setIsoInfo(iso);

    KivImageModelJson model;
    // The right edge is at 140 and the bottom edge at 80. The pipGeo rows rely on these edges when
    // they work out the width and height left after x and y move.
    model.setPipGeo(QRectF(100, 50, 40, 30));
    model.setImgModelIndex(3);
    model.setPipTrans(70);
    record.setImgModelInfo(model);

    record.setNote(QStringLiteral("配电柜 A"));
    record.setQrcode(QStringLiteral("QR-1"));
    // A quarter turn followed by doubling gives m11 0, m12 2, m21 -2 and m22 0, far enough from
    // the identity that a reset to defaults is visible.
    QTransform rotation;
    rotation.rotate(90);
    rotation.scale(2, 2);
    record.setViewTransform(QTransformJson(rotation));
    return record;
}

} // namespace

// Qt Test runs the private slots as tests in declaration order. A slot with the _data suffix fills
// the table for the slot of the same name, which then runs once per row.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecordWritesItsDefaults();
    void readingFragments_data();
    void readingFragments();
    void writeKeepsForeignKeys();
    void roundTripThroughText();
    void unparsableTextLeavesDefaults_data();
    void unparsableTextLeavesDefaults();
    void geometryRecords();
};

void TestRecords::defaultRecordWritesItsDefaults()
{
    // Comparing whole objects catches a missing key, an extra key and a wrong value alike; the
    // message shows the full JSON that was written.
    const QJsonObject actual = written(CommImgInfoJson());
    const QJsonObject expected = parseObject(DefaultJson);
    QVERIFY2(actual == expected, qPrintable(pretty(actual)));
}

void TestRecords::readingFragments_data()
{
    // Column order must match the order of the << values in the rows, and names and types must
    // match the QFETCH lines of readingFragments.
    QTest::addColumn<bool>("fromDefault");
    QTest::addColumn<QByteArray>("input");
    // Keys of the record's written JSON that the read must change, with their
    // new values; every other key must be as before the read.
    QTest::addColumn<QByteArray>("changes");

    const QByteArray defaultTool =
        R"({"rect": {"polygon": []}, "toolType": 0, "toolIndex": 0,
            "minTemp": 0, "maxTemp": 0, "avgTemp": 0})";

    // With fromDefault false the read starts from the prepared record, so a missing key that
    // wrongly fell back to its default would show up as a difference.
    QTest::newRow("empty object changes nothing") << false << QByteArray("{}") << QByteArray("{}");
    // Keys are case-sensitive: TempInfos is a foreign key, so the two prepared tools stay.
    QTest::newRow("unknown keys are ignored") << false << QByteArray(R"({"foo": 1, "TempInfos": []})")
                                              << QByteArray("{}");
    // An empty string counts as a value: note goes from its prepared text to "", unlike the null
    // case below.
    QTest::newRow("flags and scalars taken")
        << false << QByteArray(R"({"isShowCenter": true, "isOpenSuper": false, "transparency": 20,
                                   "note": "", "qrCode": "二维码"})")
        << QByteArray(R"({"isShowCenter": true, "isOpenSuper": false, "transparency": 20,
                          "note": "", "qrCode": "二维码"})");

    // No conversion from text takes place, so transparency stays at 70 instead of becoming 50.
    QTest::newRow("transparency as string ignored")
        << false << QByteArray(R"({"transparency": "50"})") << QByteArray("{}");
    // The prepared flag is false, so treating 1 as true would be noticed.
    QTest::newRow("bool as number ignored") << false << QByteArray(R"({"isShowMax": 1})")
                                            << QByteArray("{}");
    QTest::newRow("null values ignored")
        << false << QByteArray(R"({"note": null, "isShowMin": null, "isoInfo": null})")
        << QByteArray("{}");
    QTest::newRow("note as number ignored") << false << QByteArray(R"({"note": 5})") << QByteArray("{}");

    // A transform object is rebuilt from the identity instead of being merged into the current
    // one: the prepared m12 of 2 and m21 of -2 both return to 0.
    QTest::newRow("viewTransform {} is identity")
        << false << QByteArray(R"({"viewTransform": {}})")
        << QByteArray(R"({"viewTransform": {"m11": 1, "m12": 0, "m21": 0, "m22": 1, "dx": 0, "dy": 0}})");
    QTest::newRow("viewTransform m11 only rebuilds the rest")
        << false << QByteArray(R"({"viewTransform": {"m11": 2, "m12": "x"}})")
        << QByteArray(R"({"viewTransform": {"m11": 2, "m12": 0, "m21": 0, "m22": 1, "dx": 0, "dy": 0}})");
    QTest::newRow("viewTransform not an object ignored")
        << false << QByteArray(R"({"viewTransform": [1, 0, 0, 1, 0, 0]})") << QByteArray("{}");

    // A value of the wrong type keeps the two prepared tools, whereas the empty array in the next
    // row is a real value and clears them.
    QTest::newRow("tempInfos object leaves list") << false << QByteArray(R"({"tempInfos": {}})")
                                                  << QByteArray("{}");
    QTest::newRow("tempInfos [] empties list") << false << QByteArray(R"({"tempInfos": []})")
                                               << QByteArray(R"({"tempInfos": []})");
    QTest::newRow("tool element starts from defaults")
        << false << QByteArray(R"({"tempInfos": [{"toolType": 1}]})")
        << QByteArray(R"({"tempInfos": [{"rect": {"polygon": []}, "toolType": 1, "toolIndex": 0,
                                         "minTemp": 0, "maxTemp": 0, "avgTemp": 0}]})");
    // Each element needs a fresh tool. If one object were reused across the loop, the second entry
    // would carry over minTemp 5.5 and toolIndex 3.
    QTest::newRow("second tool inherits nothing")
        << false << QByteArray(R"({"tempInfos": [{"minTemp": 5.5, "toolIndex": 3}, {"maxTemp": 3}]})")
        << QByteArray(R"({"tempInfos": [
               {"rect": {"polygon": []}, "toolType": 0, "toolIndex": 3, "minTemp": 5.5, "maxTemp": 0, "avgTemp": 0},
               {"rect": {"polygon": []}, "toolType": 0, "toolIndex": 0, "minTemp": 0, "maxTemp": 3, "avgTemp": 0}]})");
    // Bad elements are not skipped, so two entries in the array still give two tools and later
    // ones keep their positions.
    QTest::newRow("tool element not an object is a default tool")
        << false << QByteArray(R"({"tempInfos": [7, "x"]})")
        << QByteArray("{\"tempInfos\": [" + defaultTool + "," + defaultTool + "]}");
    // The same rule holds for points: a missing y becomes 0, and the 7 becomes the point (0, 0)
    // instead of being dropped.
    QTest::newRow("rect polygon with partial and bad points")
        << false << QByteArray(R"({"tempInfos": [{"rect": {"polygon": [{"x": 1.5}, 7]}}]})")
        << QByteArray(R"({"tempInfos": [{"rect": {"polygon": [{"x": 1.5, "y": 0}, {"x": 0, "y": 0}]},
                                         "toolType": 0, "toolIndex": 0,
                                         "minTemp": 0, "maxTemp": 0, "avgTemp": 0}]})");
    QTest::newRow("rect polygon not an array")
        << false << QByteArray(R"({"tempInfos": [{"rect": {"polygon": {"x": 1}}, "toolType": 2}]})")
        << QByteArray(R"({"tempInfos": [{"rect": {"polygon": []}, "toolType": 2, "toolIndex": 0,
                                         "minTemp": 0, "maxTemp": 0, "avgTemp": 0}]})");

    // Three elements in, three out. The number 4 is no string, so diffNameB stays empty.
    QTest::newRow("diffInfos elements start empty")
        << false << QByteArray(R"({"diffInfos": [{"diffNameA": "P1"}, "x", {"diffNameB": 4}]})")
        << QByteArray(R"({"diffInfos": [{"diffNameA": "P1", "diffNameB": ""},
                                        {"diffNameA": "", "diffNameB": ""},
                                        {"diffNameA": "", "diffNameB": ""}]})");
    QTest::newRow("diffInfos object leaves list") << false << QByteArray(R"({"diffInfos": {}})")
                                                  << QByteArray("{}");

    // Unlike list elements and viewTransform, this object is merged: seekMax goes from 60 to 40.5,
    // while the string given for colorIndex is ignored and 4 remains.
    QTest::newRow("isoInfo read into the current values")
        << false << QByteArray(R"({"isoInfo": {"seekMax": 40.5, "colorIndex": "1"}})")
        << QByteArray(R"({"isoInfo": {"scaleIndex": 2, "colorIndex": 4, "imgMaxTemp": 88.5,
                                      "imgMinTemp": -5.25, "seekMax": 40.5, "seekMin": 10}})");
    QTest::newRow("imgModelInfo read into the current values")
        << false << QByteArray(R"({"imgModelInfo": {"imgModel": 1}})")
        << QByteArray(R"({"imgModelInfo": {"pipGeo": {"x": 100, "y": 50, "w": 40, "h": 30},
                                           "imgModel": 1, "pipTrans": 70}})");
    // The opposite edges stay put: with right at 140 and bottom at 80, x 10 gives width 130 and y
    // 20 gives height 60.
    QTest::newRow("pipGeo x and y move the left and top edges")
        << false << QByteArray(R"({"imgModelInfo": {"pipGeo": {"x": 10, "y": 20}}})")
        << QByteArray(R"({"imgModelInfo": {"pipGeo": {"x": 10, "y": 20, "w": 130, "h": 60},
                                           "imgModel": 3, "pipTrans": 70}})");
    // The default rectangle has its right and bottom edges at 0, so moving left to 10 and top to
    // 20 gives a size of -10 by -20. The negative size is written as it is, not normalized.
    QTest::newRow("pipGeo x and y on a default record")
        << true << QByteArray(R"({"imgModelInfo": {"pipGeo": {"x": 10, "y": 20}}})")
        << QByteArray(R"({"imgModelInfo": {"pipGeo": {"x": 10, "y": 20, "w": -10, "h": -20},
                                           "imgModel": 0, "pipTrans": 50}})");
    // This pins the order of steps: w and h must take effect after x and y. With w set first, the
    // right edge would be 107.5 and moving left to 5 would stretch the width to 102.5.
    QTest::newRow("pipGeo with all four keys is exact")
        << false << QByteArray(R"({"imgModelInfo": {"pipGeo": {"x": 5, "y": 6, "w": 7.5, "h": 8}}})")
        << QByteArray(R"({"imgModelInfo": {"pipGeo": {"x": 5, "y": 6, "w": 7.5, "h": 8},
                                           "imgModel": 3, "pipTrans": 70}})");
}

void TestRecords::readingFragments()
{
    QFETCH(bool, fromDefault);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, changes);

    CommImgInfoJson record = fromDefault ? CommImgInfoJson() : preparedRecord();
    // The snapshot has to be taken before read, since the expected JSON is this one with the row's
    // changes laid over it.
    const QJsonObject before = written(record);
    record.read(parseObject(input));
    const QJsonObject after = written(record);
    const QJsonObject expected = patched(before, parseObject(changes));
    QVERIFY2(after == expected, qPrintable(QStringLiteral("got:\n%1\nexpected:\n%2")
                                               .arg(pretty(after), pretty(expected))));
}

void TestRecords::writeKeepsForeignKeys()
{
    // The object handed to write already holds a foreign key and two known keys of the wrong type.
    // The foreign one must survive, and the other two must be replaced, not kept or merged.
    QJsonObject json = parseObject(R"({"devType": "L1", "note": 5, "tempInfos": "x"})");
    preparedRecord().write(json);
    QCOMPARE(json.value("devType").toString(), QStringLiteral("L1"));
    QCOMPARE(json.value("note").toString(), QStringLiteral("配电柜 A"));
    QCOMPARE(json.value("tempInfos").toArray().size(), 2);
}

void TestRecords::roundTripThroughText()
{
    CommImgInfoJson original = preparedRecord();
    // Values that a double-based text form would blur if the writer or reader
    // lost precision.
    QList<KivTempToolJson> tools = original.tempInfos();
    tools[1].setMinTemp(0.1f);
    tools[1].setMaxTemp(36.6f);
    tools[1].setAvgTemp(-273.15f);
    tools[0].setRectF(polygonOf({QPointF(1.0 / 3.0, 2.0 / 3.0)}));
    original.setTempInfos(tools);
    KivIsoInfoJson iso = original.isoInfo();
    // These two values sit near the ends of what the text must carry: a small one written with an
    // exponent, and one just below the float maximum of about 3.4028e38.
    iso.setSeekMin(1e-7f);
    iso.setSeekMax(3.4e38f);
    original.setIsoInfo(iso);
    QTransform transform;
    transform.rotate(30);
    transform.scale(1.1, 1.1);
    transform.translate(0.3, -12.7);
    original.setViewTransform(QTransformJson(transform));

    QJsonObject json;
    original.write(json);
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Compact);

    // The copy starts from defaults, and the values checked below mostly differ from those, so a
    // key lost on the way would be noticed.
    CommImgInfoJson copy;
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    QVERIFY(!doc.isNull());
    copy.read(doc.object());

    QCOMPARE(copy.isShowCenterTemp(), false);
    QCOMPARE(copy.isOnlyIrImg(), true);
    QCOMPARE(copy.isShowPaletteFlag(), true);
    QCOMPARE(copy.isOpenSuper(), true);
    QCOMPARE(copy.transparency(), 70);
    QCOMPARE(copy.note(), QStringLiteral("配电柜 A"));
    QCOMPARE(copy.qrcode(), QStringLiteral("QR-1"));

    QCOMPARE(copy.tempInfos().size(), 2);
    const KivTempToolJson tool = copy.tempInfos().at(1);
    QCOMPARE(tool.toolType(), 3);
    QCOMPARE(tool.toolIndex(), 2);
    // Exact float equality: the value must survive widening, text and narrowing.
    QVERIFY(tool.minTemp() == 0.1f);
    QVERIFY(tool.maxTemp() == 36.6f);
    QVERIFY(tool.avgTemp() == -273.15f);
    QCOMPARE(tool.rectF().polygon(), polygonOf({QPointF(1, 2), QPointF(30.5, 40.75)}));
    QVERIFY(copy.tempInfos().at(0).rectF().polygon() == polygonOf({QPointF(1.0 / 3.0, 2.0 / 3.0)}));

    QCOMPARE(copy.diffInfos().size(), 1);
    QCOMPARE(copy.diffInfos().at(0).getDiffNameA(), QStringLiteral("P1"));
    QCOMPARE(copy.diffInfos().at(0).getDiffNameB(), QStringLiteral("R2"));

    QCOMPARE(copy.isoInfo().scaleIndex(), 2);
    QCOMPARE(copy.isoInfo().colorIndex(), 4);
    QVERIFY(copy.isoInfo().seekMin() == 1e-7f);
    QVERIFY(copy.isoInfo().seekMax() == 3.4e38f);
    QVERIFY(copy.isoInfo().imgMinTemp() == -5.25f);

    QCOMPARE(copy.imgModelInfo().pipGeo(), QRectF(100, 50, 40, 30));
    QCOMPARE(copy.imgModelInfo().imgModelIndex(), 3);
    QCOMPARE(copy.imgModelInfo().pipTrans(), 70);

    // The transform comes back rounded to single precision, component by component.
    const QTransform &t = copy.viewTransform().transform();
    QVERIFY(t.m11() == double(float(transform.m11())));
    QVERIFY(t.m12() == double(float(transform.m12())));
    QVERIFY(t.m21() == double(float(transform.m21())));
    QVERIFY(t.m22() == double(float(transform.m22())));
    QVERIFY(t.dx() == double(float(transform.dx())));
    QVERIFY(t.dy() == double(float(transform.dy())));
    // Guards the checks above: if this component fitted a float exactly, they would pass even
    // without any rounding.
    QVERIFY(t.m12() != transform.m12()); // sin 30° * 1.1 is not a float
    // The projective column is not among the six written keys, so it must come back with the
    // identity's values.
    QCOMPARE(t.m13(), 0.0);
    QCOMPARE(t.m23(), 0.0);
    QCOMPARE(t.m33(), 1.0);
}

void TestRecords::unparsableTextLeavesDefaults_data()
{
    QTest::addColumn<QByteArray>("text");
    // The fragment holds well-formed values before the break. The parser returns a null document
    // for it, so neither the note nor the transparency may reach the record.
    QTest::newRow("truncated") << QByteArray(R"({"note": "x", "transparency": 10,)");
    QTest::newRow("garbage") << QByteArray("\xFF\xD8\xFF\xE0 not json");
    QTest::newRow("empty") << QByteArray();
    // This text parses, so the document is not null and read does run. QJsonDocument::object()
    // gives an empty object for an array, which changes nothing.
    QTest::newRow("array instead of object") << QByteArray(R"([{"note": "x"}])");
}

// The readers' pattern: read only a document that is not null.
void TestRecords::unparsableTextLeavesDefaults()
{
    QFETCH(QByteArray, text);
    CommImgInfoJson record;
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    if (!doc.isNull())
        record.read(doc.object());
    QCOMPARE(written(record), parseObject(DefaultJson));
}

void TestRecords::geometryRecords()
{
    QPointFJson point(QPointF(3, 4));
    // The string for x is ignored and the current 3 stays, while y takes 2.5: a point read
    // directly is merged into its current value.
    point.read(parseObject(R"({"x": "1", "y": 2.5})"));
    QCOMPARE(point.point(), QPointF(3, 2.5));

    QRectPosFJson rect(QRectF(-50, -50, 1, 1));
    rect.read(parseObject(R"({"x": 1, "y": 2, "w": 3, "h": 4})"));
    QCOMPARE(rect.rect(), QRectF(1, 2, 3, 4));

    QPolygonFJson polygon(polygonOf({QPointF(9, 9)}));
    // A polygon value that is no array leaves the existing point (9, 9). The array read afterwards
    // replaces the list, and its first point takes x 0, not 9.
    polygon.read(parseObject(R"({"polygon": "none"})"));
    QCOMPARE(polygon.polygon(), polygonOf({QPointF(9, 9)}));
    polygon.read(parseObject(R"({"polygon": [{"y": -1}, {"x": 2, "y": 3}]})"));
    QCOMPARE(polygon.polygon(), polygonOf({QPointF(0, -1), QPointF(2, 3)}));

    // The third argument is m13, so this transform has a projective part that the six written keys
    // cannot express; 5 and 6 are dx and dy.
    QTransform projective(1, 0, 0.001, 0, 1, 0, 5, 6, 1);
    QTransformJson transform(projective);
    QJsonObject json;
    transform.write(json);
    QCOMPARE(json, parseObject(R"({"m11": 1, "m12": 0, "m21": 0, "m22": 1, "dx": 5, "dy": 6})"));
    // The read succeeds and starts again from the identity, so dx drops from 5 to 0. The 0.1 is
    // narrowed to float and widened again, which is why it no longer equals the double 0.1.
    QVERIFY(transform.read(parseObject(R"({"m11": 0.1, "dy": 7})")));
    QCOMPARE(transform.transform(), QTransform(double(0.1f), 0, 0, 1, 0, 7));
    QVERIFY(transform.transform().m11() != 0.1);
    // a number beyond single precision is no transform: the identity
    QVERIFY(!transform.read(parseObject(R"({"m11": 0, "m12": 1, "m21": -1, "m22": 0, "dx": 1e39})")));
    // One bad component rejects the whole object: m12 1 and m21 -1 are in range but are dropped
    // too, and the previous transform is not kept.
    QCOMPARE(transform.transform(), QTransform());
    QVERIFY(!transform.read(parseObject(R"({"m11": -1e300})")));
    QCOMPARE(transform.transform(), QTransform());
}

// Supplies a main function that needs no display, using QCoreApplication. The moc file must be
// included here because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
