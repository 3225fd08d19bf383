#include "imageanalysisthreadobrano.h"
#include "imganalysisobrano.h"
#include "obranofilebuilder.h"
#include "undostack.h"

#include <alignsettingfile.h>
#include <cf.h>
#include <scripteddialogprovider.h>

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

class TestImgAnalysisObrano : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
        CF::SRTE_UnitTemp(QStringLiteral("℃"));
    }

    void suffixAndContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("opens");
        QTest::newRow("bmp") << "a.bmp" << true << true;
        QTest::newRow("upper case") << "b.BMP" << true << true;
        QTest::newRow("other suffix") << "c.jpg" << true << false;
        QTest::newRow("short file") << "d.bmp" << false << false;
    }
    // A refused file shows one message and the window, with its worker
    // that never started, is freed whole.
    void suffixAndContent()
    {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        QFETCH(bool, opens);
        const QString path = write(name, whole ? ObranoFileBuilder::file(ObranoFileBuilder::sample())
                                               : QByteArray(5000, 'x'));
        ScriptedDialogProvider dialogs;
        auto *window = new ImgAnalysisObrano;
        window->setObjectName(QStringLiteral("Obrano1"));
        QPointer<QObject> worker = window->workerObject();
        QVERIFY(worker);
        QCOMPARE(window->loadImageAnalysis(path), opens);
        QCOMPARE(dialogs.questions().size(), opens ? 0 : 1);
        QCOMPARE(window->isWorkerStarted(), opens);
        if (opens) {
            QVERIFY(QFile::exists(window->getAlginSettingPath()));
            QCOMPARE(window->getAnalysisFileInfo()->qrCode, QStringLiteral("obrano-qr-17"));
        }
        delete window;
        QVERIFY(worker.isNull());
    }

    // Every image mode gives the view a 640 x 480 picture, even without a
    // fusion library handle.
    void displayKeepsItsSize()
    {
        const QString path = write(QStringLiteral("m.bmp"), ObranoFileBuilder::file(ObranoFileBuilder::sample()));
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        QImage thermal(384, 288, QImage::Format_RGB888);
        thermal.fill(Qt::red);
        for (int mode = 0; mode <= 4; ++mode) {
            window.imageMenuSetFocous(mode);
            QCOMPARE(window.composeDisplay(thermal).size(), QSize(640, 480));
        }
    }

    // A save that cannot be written leaves the original and says so.
    void failedSaveKeepsTheFile()
    {
        const QByteArray bytes = ObranoFileBuilder::file(ObranoFileBuilder::sample());
        const QString path = write(QStringLiteral("s.bmp"), bytes);
        ScriptedDialogProvider dialogs;
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        QVERIFY(!window.saveImgFile(m_home.filePath(QStringLiteral("missing/folder/s.bmp"))));
        QCOMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().at(0).text, QStringLiteral("保存失败!"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        // and a save in place keeps the camera header and the frames
        QVERIFY(window.saveImgFile(path));
        ObranoFile before, after;
        QVERIFY(ObranoFile::decode(bytes, &before));
        QVERIFY(ObranoFile::read(path, &after));
        QCOMPARE(after.headerBytes.mid(20), before.headerBytes.mid(20));
        QCOMPARE(after.temperatures, before.temperatures);
        QCOMPARE(after.raw, before.raw);
        QCOMPARE(after.colors, before.colors);
        QCOMPARE(after.toolSlots[0].name, QStringLiteral("P1"));
        QCOMPARE(after.toolSlots[0].pairText, QStringLiteral("R2"));
    }

    // A palette change is undone by the restore, which leaves no history.
    void restoreReturnsToTheLoadedState()
    {
        const QString path = write(QStringLiteral("r.bmp"), ObranoFileBuilder::file(ObranoFileBuilder::sample()));
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        const int loaded = window.currentRecord().getColorIndex();
        window.colorMenuClicked(loaded == 4 ? 5 : 4);
        QVERIFY(window.currentRecord().getColorIndex() != loaded);
        QCOMPARE(window.undoHistory()->size(), 1);
        window.recoverMClicked();
        QCOMPARE(window.currentRecord().getColorIndex(), loaded);
        QCOMPARE(window.undoHistory()->size(), 0);
    }

    // Pairs come from the slots' partners, each once.
    void pairsFromSlots()
    {
        std::array<ToolSlot, 6> fileSlots;
        fileSlots[0].name = QStringLiteral("P1");
        fileSlots[0].pairText = QStringLiteral("R1");
        fileSlots[1].name = QStringLiteral("R1");
        fileSlots[2].name = QStringLiteral("P2");
        fileSlots[3].name = QStringLiteral("P1");
        fileSlots[3].pairText = QStringLiteral("R1");
        const ToolListRecord list = ImgAnalysisObrano::toolListFromSlots(fileSlots);
        QCOMPARE(list.pairTexts[0], QStringLiteral("P1&R1"));
        QVERIFY(list.pairTexts[1].isEmpty());
        const std::array<ToolSlot, 6> back = ImgAnalysisObrano::slotsFromToolList(list);
        QCOMPARE(back[0].pairText, QStringLiteral("R1"));
        QVERIFY(back[3].pairText.isEmpty());
    }

private:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_home.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(bytes);
        return path;
    }

    QTemporaryDir m_home;
};

QTEST_MAIN(TestImgAnalysisObrano)
#include "tst_imganalysisobrano.moc"
