#include "cu.h"
#include "kivcatalogue.h"
#include "kivdevicetable.h"

#include <QPair>
#include <QSet>

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A table of the test's own, with identifiers unlike the shipped placeholders.
const char kTestTable[] =
    "; test table\n"
    "[vendors]\n"
    "A=1a2b\n"
    "B=3C4D\n"
    "\n"
    "[KivEmskar]\n"
    "type=0\n"
    "link=video\n"
    "vendor=A\n"
    "product=00e1\n"
    "disk=Prod_KivEmskar\n"
    "[KivHarnok]\n"
    "type=2\n"
    "link=video\n"
    "vendor=A\n"
    "product=00E3\n"
    "disk=Prod_KIVHarnok\n"
    "# a drive without a camera type\n"
    "[KivSivrak]\n"
    "type=-1\n"
    "link=none\n"
    "vendor=-\n"
    "disk=Prod_KivSivrak\n"
    "[KivVorlen]\n"
    "type=3\n"
    "link=bulk\n"
    "vendor=A\n"
    "product=0104\n"
    "disk=Prod_KivVorlen\n"
    "liveEventOnlyWhenConnectable=true\n"
    "[KivBelvo]\n"
    "type=9\n"
    "link=bulk\n"
    "vendor=B\n"
    "product=0209\n"
    "disk=Prod_KivBelvo\n"
    "liveEventOnlyWhenConnectable=false\n";

QString writeFile(const QTemporaryDir &dir, const QByteArray &data)
{
    const QString path = dir.filePath(QStringLiteral("kivdevices.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QString();
    return path;
}

} // namespace

class TestKivDeviceTable : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing has replaced the process-wide table yet.
    void currentFallsBackToBuiltInWithoutDataFile();
    void shippedFileMatchesBuiltIn();
    void loadsATableOfItsOwn();
    void usbIdsAndFragments();
    void malformedFileLeavesTableUnchanged_data();
    void malformedFileLeavesTableUnchanged();
    void missingFileIsAnError();
    void diskProductToType_data();
    void diskProductToType();
    void everyModelIsIdentifiedOnce();
    void fileWithoutAModelKeepsItsBuiltInRow();
};

void TestKivDeviceTable::currentFallsBackToBuiltInWithoutDataFile()
{
    // The test program's folder holds no kivdevices.ini.
    QVERIFY(!QFile::exists(KivDeviceTable::defaultFilePath()));
    QVERIFY(KivDeviceTable::current() == KivDeviceTable::builtIn());
}

void TestKivDeviceTable::shippedFileMatchesBuiltIn()
{
    KivDeviceTable shipped;
    QString why;
    QVERIFY2(shipped.loadFromFile(QStringLiteral(THERMVIEW_APP_DIR "/kivdevices.ini"), &why),
             qPrintable(why));
    QVERIFY(shipped == KivDeviceTable::builtIn());

    // Every camera type of the catalogue except 6 has a row.
    const QList<int> types = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10};
    for (int type : types) {
        const KivDeviceRow *row = shipped.rowForType(type);
        QVERIFY2(row, qPrintable(QString::number(type)));
        QCOMPARE(row->modelName, CU::getKivdevName(type));
        QCOMPARE(row->liveLink == KivLiveLink::UsbBulk, CU::isRtAnalysisDevType(type));
    }
}

void TestKivDeviceTable::loadsATableOfItsOwn()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, kTestTable);
    QVERIFY(!path.isEmpty());

    KivDeviceTable table;
    QString why;
    QVERIFY2(table.loadFromFile(path, &why), qPrintable(why));

    QStringList names;
    for (const KivDeviceRow &row : table.rows())
        names << row.modelName;
    // Rows keep the order of the file.
    QCOMPARE(names, QStringList({"KivEmskar", "KivHarnok", "KivSivrak", "KivVorlen", "KivBelvo"}));

    QCOMPARE(table.vendorId(KivVendor::A), quint16(0x1A2B));
    QCOMPARE(table.vendorId(KivVendor::B), quint16(0x3C4D));

    const KivDeviceRow *vorlen = table.rowForModel(QStringLiteral("KivVorlen"));
    QVERIFY(vorlen);
    QCOMPARE(vorlen->devType, 3);
    QCOMPARE(vorlen->liveLink, KivLiveLink::UsbBulk);
    QCOMPARE(vorlen->vendor, KivVendor::A);
    QCOMPARE(vorlen->productId, quint16(0x0104));
    QCOMPARE(vorlen->liveEventOnlyWhenConnectable, true);

    const KivDeviceRow *sivrak = table.rowForModel(QStringLiteral("KivSivrak"));
    QVERIFY(sivrak);
    QCOMPARE(sivrak->devType, -1);
    QCOMPARE(sivrak->liveLink, KivLiveLink::None);
    QCOMPARE(sivrak->diskProduct, QStringLiteral("Prod_KivSivrak"));

    const KivDeviceRow *belvo = table.rowForType(9);
    QVERIFY(belvo);
    QCOMPARE(belvo->vendor, KivVendor::B);
    QCOMPARE(belvo->liveEventOnlyWhenConnectable, false);
    QCOMPARE(table.rowForType(4), static_cast<const KivDeviceRow *>(nullptr));
    QCOMPARE(table.rowForType(-1), static_cast<const KivDeviceRow *>(nullptr));
}

void TestKivDeviceTable::usbIdsAndFragments()
{
    KivDeviceTable table;
    QVERIFY(table.loadFromData(kTestTable));

    const KivDeviceRow *vorlen = table.rowForUsbIds(0x1A2B, 0x0104);
    QVERIFY(vorlen);
    QCOMPARE(vorlen->devType, 3);
    QVERIFY(!table.rowForUsbIds(0x3C4D, 0x0104)); // right product, wrong vendor
    QCOMPARE(table.rowForUsbIds(0x3C4D, 0x0209)->devType, 9);

    QCOMPARE(table.vendorPathFragment(KivVendor::A), QStringLiteral("USB#VID_1A2B"));
    QCOMPARE(table.productPathFragment(*vorlen), QStringLiteral("PID_0104"));
    QCOMPARE(table.videoPathVendorFragment(KivVendor::A), QStringLiteral("1a2b"));
    QCOMPARE(table.videoPathProductFragment(*table.rowForType(2)), QStringLiteral("00e3"));
    QCOMPARE(table.productPathFragment(*table.rowForModel(QStringLiteral("KivSivrak"))), QString());
    QCOMPARE(KivDeviceTable().vendorPathFragment(KivVendor::A), QString());
}

void TestKivDeviceTable::malformedFileLeavesTableUnchanged_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("lineInMessage");

    const QByteArray head = "[vendors]\nA=1a2b\n";
    QTest::newRow("identifier not hex") << head + "[KivEmskar]\ntype=0\nlink=video\nvendor=A\nproduct=00G1\n"
                                        << "line 7";
    QTest::newRow("identifier too long") << QByteArray("[vendors]\nA=1a2b3\n") << "line 2";
    QTest::newRow("unknown key") << head + "[KivEmskar]\ntype=0\nlink=video\nvendor=A\ncolour=red\n"
                                 << "line 7";
    QTest::newRow("section twice") << head + "[KivEmskar]\ntype=0\nlink=none\n[KivEmskar]\n" << "line 6";
    QTest::newRow("type 6 is never handled") << head + "[KivX]\ntype=6\nlink=none\n" << "line 4";
    QTest::newRow("type not a number") << head + "[KivX]\ntype=two\nlink=none\n" << "line 4";
    QTest::newRow("no type") << head + "[KivEmskar]\nlink=none\n" << "line 3";
    QTest::newRow("type in two rows") << head + "[KivA]\ntype=3\nlink=none\n[KivB]\ntype=3\nlink=none\n"
                                      << "line 6";
    QTest::newRow("bad link") << head + "[KivEmskar]\ntype=0\nlink=wifi\n" << "line 5";
    QTest::newRow("vendor B not defined") << head + "[KivBelvo]\ntype=9\nlink=bulk\nvendor=B\nproduct=0001\n"
                                          << "line 3";
    QTest::newRow("USB link without vendor") << head + "[KivVorlen]\ntype=3\nlink=bulk\nvendor=-\n" << "line 3";
    QTest::newRow("not key=value") << head + "[KivEmskar]\ntype 0\n" << "line 4";
    QTest::newRow("key before any section") << QByteArray("A=1a2b\n") << "line 1";
    QTest::newRow("unclosed section") << QByteArray("[vendors\n") << "line 1";
}

void TestKivDeviceTable::malformedFileLeavesTableUnchanged()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, lineInMessage);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, data);

    KivDeviceTable table;
    QVERIFY(table.loadFromData(kTestTable));
    const KivDeviceTable before = table;

    QString why;
    QCOMPARE(table.loadFromFile(path, &why), false);
    QVERIFY2(why.contains(lineInMessage), qPrintable(why));
    QVERIFY2(why.contains(path), qPrintable(why));
    QVERIFY(table == before);
}

void TestKivDeviceTable::missingFileIsAnError()
{
    QTemporaryDir dir;
    KivDeviceTable table = KivDeviceTable::builtIn();
    QString why;
    QCOMPARE(table.loadFromFile(dir.filePath(QStringLiteral("absent.ini")), &why), false);
    QVERIFY(!why.isEmpty());
    QVERIFY(table == KivDeviceTable::builtIn());
}

void TestKivDeviceTable::diskProductToType_data()
{
    QTest::addColumn<QString>("productText");
    QTest::addColumn<int>("type");

    QTest::newRow("disk product string") << "Prod_KivEmskar" << 0;
    QTest::newRow("model name") << "KivVorlen" << 3;
    QTest::newRow("lower-cased text cut from a disk path") << "kivbelvo" << 9;
    QTest::newRow("upper-case row string, lower-case text") << "kivharnok" << 2;
    QTest::newRow("padding underscores") << "kivbelvo____" << 9;
    QTest::newRow("whole disk path")
        << "\\\\?\\usbstor#disk&ven_kiv&prod_kivvorlen&rev_1.00#0001#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}" << 3;
    QTest::newRow("drive-only row has no type") << "kivsivrak" << -1;
    QTest::newRow("type not in this table") << "kivvestro" << -1;
    QTest::newRow("prefix of a product") << "kivbel" << -1;
    QTest::newRow("longer product") << "kivvorlen2" << -1;
    QTest::newRow("path with a longer product") << "usbstor#disk&ven_kiv&prod_kivvorlen2&rev_1.00" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestKivDeviceTable::diskProductToType()
{
    QFETCH(QString, productText);
    QFETCH(int, type);

    KivDeviceTable table;
    QVERIFY(table.loadFromData(kTestTable));
    QCOMPARE(table.typeForDiskProduct(productText), type);

    // CU::getKivdevTypeFormUsb reads the process-wide table.
    KivDeviceTable::setCurrent(table);
    QCOMPARE(CU::getKivdevTypeFormUsb(productText), type);
    KivDeviceTable::setCurrent(KivDeviceTable::builtIn());
}

void TestKivDeviceTable::everyModelIsIdentifiedOnce()
{
    // Each model of the catalogue has its identification row, and no two
    // rows share a disk product or a vendor's product identifier (a copied
    // row would otherwise answer for another model's camera).
    const KivDeviceTable table = KivDeviceTable::builtIn();
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
        const KivDeviceRow *row = table.rowForType(info.type);
        QVERIFY2(row, info.fileName);
        QCOMPARE(row->modelName, QString::fromLatin1(info.fileName));
        QCOMPARE(row->liveLink == KivLiveLink::UsbBulk, info.usbLiveAnalysis);
    }
    QSet<QString> disks;
    QSet<QPair<int, int>> usbIds;
    for (const KivDeviceRow &row : table.rows()) {
        if (!row.diskProduct.isEmpty()) {
            QVERIFY2(!disks.contains(row.diskProduct.toLower()), qPrintable(row.modelName));
            disks.insert(row.diskProduct.toLower());
            QCOMPARE(table.rowForDiskProduct(row.diskProduct), &row);
        }
        if (row.vendor != KivVendor::None) {
            const QPair<int, int> ids(table.vendorId(row.vendor), row.productId);
            QVERIFY2(!usbIds.contains(ids), qPrintable(row.modelName));
            usbIds.insert(ids);
            QCOMPARE(table.rowForUsbIds(table.vendorId(row.vendor), row.productId), &row);
        }
    }
}

void TestKivDeviceTable::fileWithoutAModelKeepsItsBuiltInRow()
{
    // A data file written before a model was added (or naming a few models
    // only) still leaves every model recognised; its own rows and vendors
    // stay as the file has them.
    KivDeviceTable file;
    QVERIFY(file.loadFromData("[vendors]\nA=1a2b\n"
                              "[KivVorlen]\ntype=3\nlink=bulk\nvendor=A\nproduct=0104\ndisk=Prod_KivVorlen\n"
                              "[KivOwnDrive]\ntype=-1\nlink=none\ndisk=Prod_OwnDrive\n"));
    const KivDeviceTable builtIn = KivDeviceTable::builtIn();
    const KivDeviceTable table = file.completedWith(builtIn);

    QCOMPARE(table.rows().mid(0, 2), file.rows());
    QCOMPARE(table.vendorId(KivVendor::A), quint16(0x1A2B));
    QCOMPARE(table.vendorId(KivVendor::B), builtIn.vendorId(KivVendor::B));
    QCOMPARE(table.rowForUsbIds(0x1A2B, 0x0104)->devType, 3);
    QCOMPARE(table.rowForUsbIds(0x1A2B, builtIn.rowForType(3)->productId), nullptr);
    for (const KivDeviceRow &row : builtIn.rows()) {
        if (row.modelName == QLatin1String("KivVorlen"))
            continue;
        const KivDeviceRow *kept = table.rowForModel(row.modelName);
        QVERIFY2(kept, qPrintable(row.modelName));
        QCOMPARE(*kept, row);
    }
    QCOMPARE(table.rows().size(), builtIn.rows().size() + 1);
    QCOMPARE(table.typeForDiskProduct(QStringLiteral("kivbrenmo")), 10);
    // a vendor B camera is found by the built-in identifier
    QCOMPARE(table.rowForUsbIds(builtIn.vendorId(KivVendor::B), builtIn.rowForType(10)->productId)->devType, 10);

    // the built-in table completes nothing of itself
    QVERIFY(builtIn.completedWith(builtIn) == builtIn);
}

QTEST_GUILESS_MAIN(TestKivDeviceTable)
#include "tst_kivdevicetable.moc"
