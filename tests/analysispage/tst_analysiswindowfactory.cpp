/*
 * Checks how device types lead to analysis windows, in two stages. The first two tests fill a
 * local TestWindowRegistry with two overlapping families whose creators only record a number in
 * g_lastCreator, so the lookup rules are tested without building widgets. The last test runs once
 * per row of its data function against a default-built AnalysisWindowFactory and creates real
 * windows inside a QStackedWidget. Because g_lastCreator outlives each call, it has to be set back
 * to 0 before any check that no creator ran.
 */
#include "analysis/analysiswindowfactory.h"

#include <analysiswindowadapter.h>
#include <analysiswindowbase.h>
#include <testwindowregistry.h>

#include <QPointer>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Which creator ran last: the registry's tests make no windows.
int g_lastCreator = 0;
// The result is null just as it is for an unsupported type, so a test can tell that this creator
// ran only from g_lastCreator.
AnalysisWindowAdapter *creatorOne(QWidget *)
{
    g_lastCreator = 1;
    return nullptr;
}
AnalysisWindowAdapter *creatorTwo(QWidget *)
{
    g_lastCreator = 2;
    return nullptr;
}

} // namespace

// The page's factory holds the families the program is built with, each
// registered by the family itself; the registry maps device types to them.
class TestAnalysisWindowFactory : public QObject
{
    Q_OBJECT

private slots:
    void registryKeepsFirstFamilyOfAType();
    void registryKnowsFamiliesByName();
    void realFactoryServesTheCameraModels_data();
    void realFactoryServesTheCameraModels();
};

void TestAnalysisWindowFactory::registryKeepsFirstFamilyOfAType()
{
    TestWindowRegistry registry;
    QVERIFY(!registry.supports(KivVorlen));
    QCOMPARE(registry.create(KivVorlen, nullptr), static_cast<AnalysisWindowAdapter *>(nullptr));
    registry.add(QStringLiteral("One"), {KivVorlen, KivVestro}, creatorOne);
    // KivVestro is claimed a second time here, while KivBelvo is new; the overlap is what the
    // lookups below depend on.
    registry.add(QStringLiteral("Two"), {KivVestro, KivBelvo}, creatorTwo);
    QVERIFY(registry.supports(KivVorlen));
    QVERIFY(registry.supports(KivBelvo));
    QVERIFY(!registry.supports(KivPellam));

    g_lastCreator = 0;
    // Both families listed this type, so 1 shows that the later add did not replace the first
    // entry.
    registry.create(KivVestro, nullptr);
    QCOMPARE(g_lastCreator, 1);
    registry.create(KivBelvo, nullptr);
    QCOMPARE(g_lastCreator, 2);
    // Without this reset the 2 left by the KivBelvo call would hide whether the unsupported type
    // reached a creator.
    g_lastCreator = 0;
    registry.create(KivPellam, nullptr);
    QCOMPARE(g_lastCreator, 0);
}

void TestAnalysisWindowFactory::registryKnowsFamiliesByName()
{
    TestWindowRegistry registry;
    registry.add(QStringLiteral("One"), {KivVorlen, KivVestro}, creatorOne);
    registry.add(QStringLiteral("Two"), {KivVestro, KivBelvo}, creatorTwo);
    // The comparison is order-sensitive: names must come back in the order they were added.
    QCOMPARE(registry.families(), QStringList({QStringLiteral("One"), QStringLiteral("Two")}));
    QCOMPARE(registry.devTypes(QStringLiteral("One")), QList<int>({KivVorlen, KivVestro}));
    // a type already taken stays with the first family
    QCOMPARE(registry.devTypes(QStringLiteral("Two")), QList<int>({KivBelvo}));
    QCOMPARE(registry.devTypes(QStringLiteral("Three")), QList<int>());

    g_lastCreator = 0;
    registry.createFamily(QStringLiteral("Two"), nullptr);
    QCOMPARE(g_lastCreator, 2);
    registry.createFamily(QStringLiteral("One"), nullptr);
    QCOMPARE(g_lastCreator, 1);
    // an unknown or misspelt name reaches no creator, not even the last one
    g_lastCreator = 0;
    // "two" differs from a registered name only in case, so the lookup must be case-sensitive.
    for (const char *name : {"Three", "two", ""}) {
        // One call covers one message, so it is repeated for each name and placed before the call
        // that warns. QtTest also fails the test if the warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no window family named")));
        QCOMPARE(registry.createFamily(QString::fromLatin1(name), nullptr), static_cast<AnalysisWindowAdapter *>(nullptr));
    }
    QCOMPARE(g_lastCreator, 0);
}

// QtTest pairs this with the test of the same name without _data. An empty prefix marks a type
// that must be refused, so a newly supported type needs its prefix filled in here.
void TestAnalysisWindowFactory::realFactoryServesTheCameraModels_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QString>("prefix"); // empty: no window

    QTest::newRow("unknown") << int(KivUnknown) << QString();
    QTest::newRow("Emskar") << int(KivEmskar) << QStringLiteral("Ressik");
    QTest::newRow("Eldrin") << int(KivEldrin) << QStringLiteral("Ressik");
    QTest::newRow("Harnok") << int(KivHarnok) << QStringLiteral("Obrano");
    QTest::newRow("Vorlen") << int(KivVorlen) << QStringLiteral("Tavelo");
    QTest::newRow("Vestro") << int(KivVestro) << QStringLiteral("Tavelo");
    QTest::newRow("Pellam (files only, no analysis window)") << int(KivPellam) << QString();
    QTest::newRow("type 6") << int(KivUnused6) << QString();
    QTest::newRow("Lorvan") << int(KivLorvanModel) << QStringLiteral("Lorvan");
    QTest::newRow("Tolvik") << int(KivTolvik) << QStringLiteral("Tavelo");
    QTest::newRow("Belvo") << int(KivBelvo) << QStringLiteral("fiskel");
    QTest::newRow("Brenmo") << int(KivBrenmo) << QStringLiteral("fiskel");
    QTest::newRow("all types") << int(KivAllType) << QString();
}

void TestAnalysisWindowFactory::realFactoryServesTheCameraModels()
{
    QFETCH(int, devType);
    QFETCH(QString, prefix);
    // Switched on before the factory and windows exist, so that any QStandardPaths lookup they
    // make lands in test directories rather than the user's own.
    QStandardPaths::setTestModeEnabled(true);

    const AnalysisWindowFactory factory;
    // For KivPellam the prefix is empty, so supports() must be false and create() must return
    // null; for KivVorlen it must be true and the adapter must report "Tavelo".
    QCOMPARE(factory.supports(devType), !prefix.isEmpty());
    QStackedWidget stack;
    AnalysisWindowAdapter *adapter = factory.create(devType, &stack);
    if (prefix.isEmpty()) {
        QCOMPARE(adapter, static_cast<AnalysisWindowAdapter *>(nullptr));
        return;
    }
    // QVERIFY returns from the function on failure, so a null adapter is not dereferenced below.
    QVERIFY(adapter);
    QCOMPARE(adapter->namePrefix(), prefix);
    // the adapter is the window's child and goes with it
    QPointer<AnalysisWindowAdapter> watch(adapter);
    QCOMPARE(adapter->window()->parentWidget(), static_cast<QWidget *>(&stack));
    // Deleting the window also takes it out of the stack, so the stack's destructor does not
    // delete it again.
    delete adapter->window();
    QVERIFY(watch.isNull());
}

QTEST_MAIN(TestAnalysisWindowFactory)
#include "tst_analysiswindowfactory.moc"
