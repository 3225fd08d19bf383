#include "voicenote.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TstVoiceNote : public QObject
{
    Q_OBJECT

private slots:
    void pathFor_data();
    void pathFor();
    void existsFor();
};

void TstVoiceNote::pathFor_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("note");
    QTest::newRow("photo") << "/data/DCIM/IMG_0001.jpg" << "/data/DCIM/IMG_0001mic.wav";
    QTest::newRow("video") << "/data/v.avi" << "/data/vmic.wav";
    QTest::newRow("dot in folder, none in name") << "/data/a.b/IMG" << "/data/a.b/IMGmic.wav";
    QTest::newRow("dot in folder and name") << "/data/2024.05/IMG.jpg" << "/data/2024.05/IMGmic.wav";
    QTest::newRow("two dots in name") << "/d/x.y.jpg" << "/d/x.ymic.wav";
    QTest::newRow("Windows separators") << "C:\\a.b\\IMG" << "C:\\a.b\\IMGmic.wav";
    QTest::newRow("empty") << "" << "";
}

void TstVoiceNote::pathFor()
{
    QFETCH(QString, file);
    QFETCH(QString, note);
    QCOMPARE(VoiceNote::pathFor(file), note);
}

void TstVoiceNote::existsFor()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString photo = dir.filePath(QStringLiteral("IMG_7.jpg"));
    QVERIFY(!VoiceNote::existsFor(photo));
    QFile note(dir.filePath(QStringLiteral("IMG_7mic.wav")));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.close();
    QVERIFY(VoiceNote::existsFor(photo));
    // a folder of that name is no voice note
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("IMG_8mic.wav")));
    QVERIFY(!VoiceNote::existsFor(dir.filePath(QStringLiteral("IMG_8.jpg"))));
}

QTEST_GUILESS_MAIN(TstVoiceNote)
#include "tst_voicenote.moc"
