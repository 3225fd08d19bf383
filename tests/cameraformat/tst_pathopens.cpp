// The calls of the camera-file library that take a path open it through the
// one door: a named pipe without a writer (on which a blocking open waits for
// ever), a link to one and a link to a device are refused at once, each
// call returning its "cannot open" answer. A call that opened such a path
// itself would never return, and the test's time limit would end it.

#include "camerafileerror.h"
#include "fiskelfile.h"
#include "formatrules.h"
#include "tavelosideinfo.h"
#include "tavelosidepanelreader.h"
#include "trailerprobe.h"

#include <kivcatalogue.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestPathOpens : public QObject
{
    Q_OBJECT

private slots:
    void pathsThatAreNoFilesAreRefused_data();
    void pathsThatAreNoFilesAreRefused();
};

void TestPathOpens::pathsThatAreNoFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    for (const char *kind : {"named pipe", "link to a named pipe", "link to a device"})
        for (const char *name : {"IMG_7.jpg", "IR_7.bmp", "REC_7.mp4", "REC_7.avi"})
            QTest::newRow(qPrintable(QStringLiteral("%1 as %2").arg(QLatin1String(kind), QLatin1String(name))))
                << QString::fromLatin1(kind) << QString::fromLatin1(name);
}

void TestPathOpens::pathsThatAreNoFilesAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString path = dir.filePath(name);
    if (kind == QLatin1String("named pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("link to a named pipe"))
        QVERIFY(QFile::link(fifo, path));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

    QCOMPARE(TrailerProbe::probeDevType(path), -1);
    QCOMPARE(TrailerProbe::probe(path).status, TrailerProbe::Status::CannotOpen);
    // every model's shot time, as the catalogue knows them
    for (const KivCatalogue::DeviceInfo &model : KivCatalogue::devices())
        QVERIFY(!TrailerProbe::probeShotTime(path, model.type).isValid());
    FiskelVideoTrailer trailer;
    QString message;
    QVERIFY(!FiskelVideoTrailer::read(path, &trailer, &message));
    QCOMPARE(message, CameraFileError::cannotOpen());
    TaveloSideInfo side;
    message.clear();
    QVERIFY(!TaveloSidePanelReader::read(path, &side, &message));
    QCOMPARE(message, CameraFileError::cannotOpen());
    QByteArray bytes;
    message.clear();
    QVERIFY(!FormatRules::readWholeFile(path, &bytes, &message));
    QCOMPARE(message, CameraFileError::cannotOpen());
}

QTEST_GUILESS_MAIN(TestPathOpens)
#include "tst_pathopens.moc"
