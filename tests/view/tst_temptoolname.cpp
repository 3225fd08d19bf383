// Tool and difference-pair names.
#include "temptoolname.h"

#include <QTest>

namespace {
const QString kTri = QString(QChar(0x25B3));
QString pair(const QString &a, const QString &b)
{
    return a + kTri + b;
}
} // namespace

class TestTempToolName : public QObject
{
    Q_OBJECT
private slots:
    void toolNames_data();
    void toolNames();
    void splitPair_data();
    void splitPair();
    void involves_data();
    void involves();
    void isPair_data();
    void isPair();
    void canPair_data();
    void canPair();
    void fileForm_data();
    void fileForm();
};

void TestTempToolName::toolNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");

    QTest::newRow("point") << "P1" << 0 << 1;
    QTest::newRow("point ten") << "P10" << 0 << 10;
    QTest::newRow("line") << "L2" << 1 << 2;
    QTest::newRow("circle") << "C3" << 2 << 3;
    QTest::newRow("rectangle") << "R4" << 3 << 4;
    QTest::newRow("region") << "Ai12" << 4 << 12;
    QTest::newRow("bare letter, as undo of a deletion passes") << "R" << 3 << -1;
    QTest::newRow("letter and text") << "Px" << 0 << -1;
    QTest::newRow("sign is not a number") << "P-1" << 0 << -1;
    QTest::newRow("lower case is no tool") << "p1" << -1 << -1;
    QTest::newRow("empty") << "" << -1 << -1;
    QTest::newRow("other letter") << "X1" << -1 << -1;
}

void TestTempToolName::toolNames()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, number);
    QCOMPARE(TempToolName::kindOf(name), kind);
    QCOMPARE(TempToolName::numberOf(name), number);
    if (kind >= 0 && number > 0)
        QCOMPARE(TempToolName::toolName(kind, number), name);
}

void TestTempToolName::splitPair_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("two points") << pair("P1", "P2") << true << "P1" << "P2";
    QTest::newRow("numbers sharing a prefix") << pair("P1", "P10") << true << "P1" << "P10";
    QTest::newRow("shapes") << pair("R10", "C1") << true << "R10" << "C1";
    QTest::newRow("no separator") << "P1P2" << false << "-" << "-";
    QTest::newRow("file form is not shown form") << "P1&P2" << false << "-" << "-";
    QTest::newRow("empty first") << pair("", "P2") << false << "-" << "-";
    QTest::newRow("empty second") << pair("P1", "") << false << "-" << "-";
    QTest::newRow("split at the first separator") << pair("P1", pair("P2", "P3")) << true << "P1"
                                                  << pair("P2", "P3");
}

void TestTempToolName::splitPair()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QString a = QStringLiteral("-");
    QString b = QStringLiteral("-");
    QCOMPARE(TempToolName::splitDiffName(text, &a, &b), ok);
    QCOMPARE(a, first);
    QCOMPARE(b, second);
    if (ok)
        QCOMPARE(TempToolName::diffName(a, b), text);
}

void TestTempToolName::involves_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("involved");

    QTest::newRow("first") << pair("P1", "P10") << "P1" << true;
    QTest::newRow("second") << pair("P1", "P10") << "P10" << true;
    QTest::newRow("P1 is not in P10") << pair("P10", "P2") << "P1" << false;
    QTest::newRow("R1 is not in R10") << pair("C1", "R10") << "R1" << false;
    QTest::newRow("a letter alone") << pair("P1", "P2") << "P" << false;
    QTest::newRow("a number alone") << pair("P1", "P2") << "1" << false;
    QTest::newRow("the whole text") << pair("P1", "P2") << pair("P1", "P2") << false;
    QTest::newRow("empty name") << pair("P1", "P2") << "" << false;
    QTest::newRow("case matters") << pair("P1", "P2") << "p1" << false;
}

void TestTempToolName::involves()
{
    QFETCH(QString, text);
    QFETCH(QString, tool);
    QFETCH(bool, involved);
    QCOMPARE(TempToolName::diffInvolves(text, tool), involved);
}

void TestTempToolName::isPair_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("same order") << pair("P1", "P2") << "P1" << "P2" << true;
    QTest::newRow("either order") << pair("P1", "P2") << "P2" << "P1" << true;
    QTest::newRow("P1 and P2 are not P10 and P2") << pair("P10", "P2") << "P1" << "P2" << false;
    QTest::newRow("P1 and P2 are not P1 and P20") << pair("P1", "P20") << "P1" << "P2" << false;
    QTest::newRow("one name twice") << pair("P1", "P2") << "P1" << "P1" << false;
}

void TestTempToolName::isPair()
{
    QFETCH(QString, text);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(TempToolName::diffIsPair(text, a, b), same);
}

void TestTempToolName::canPair_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("sameClass");
    QTest::addColumn<bool>("pairable");

    QTest::newRow("two points") << "P1" << "P2" << true << true;
    QTest::newRow("line and circle") << "L1" << "C2" << true << true;
    QTest::newRow("rectangle and line") << "R3" << "L1" << true << true;
    QTest::newRow("two rectangles") << "R1" << "R10" << true << true;
    QTest::newRow("point and rectangle") << "P1" << "R1" << false << false;
    QTest::newRow("line and point") << "L1" << "P4" << false << false;
    QTest::newRow("a tool with itself") << "R1" << "R1" << true << false;
    QTest::newRow("region") << "Ai1" << "R1" << false << false;
    QTest::newRow("not a tool") << "" << "P1" << false << false;
}

void TestTempToolName::canPair()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, sameClass);
    QFETCH(bool, pairable);
    QCOMPARE(TempToolName::sameDiffClass(a, b), sameClass);
    QCOMPARE(TempToolName::sameDiffClass(b, a), sameClass);
    QCOMPARE(TempToolName::canPair(a, b), pairable);
}

void TestTempToolName::fileForm_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");

    QTest::newRow("pair") << pair("P1", "P10") << "P1&P10";
    QTest::newRow("only the first separator") << pair("R1", pair("R2", "R3")) << QString("R1&R2") + kTri + "R3";
    QTest::newRow("no separator") << "R1" << "R1";
}

void TestTempToolName::fileForm()
{
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QCOMPARE(TempToolName::diffNameToFile(shown), stored);
    QCOMPARE(TempToolName::diffNameFromFile(stored), shown);
}

QTEST_GUILESS_MAIN(TestTempToolName)
#include "tst_temptoolname.moc"
