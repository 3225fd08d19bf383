/*
 * Checks the photo file of the live page byte by byte: a sample input is written to a temporary
 * folder, read back and compared at fixed offsets. The display JPEG at the front has no fixed
 * length, so positions are counted back from the end of the file: first the trailer, then eight
 * bytes per pixel, then the visible picture with its length fields. Further tests start from the
 * same sample, change one part of it, and check what is written or that a refused photo leaves no
 * stray file.
 */
#include "cu.h"
#include "kivcatalogue.h"
#include "live/recording/livephotowriter.h"
#include "voicenote.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// Both readers return signed values, so a stored -3 compares directly, while bit patterns have to
// be cast to quint32. Neither checks bounds: at least four bytes must follow the given offset.
qint32 be32(const QByteArray &b, qint64 at) { return qFromBigEndian<qint32>(b.constData() + at); }
qint32 le32(const QByteArray &b, qint64 at) { return qFromLittleEndian<qint32>(b.constData() + at); }
QByteArray slot(const QByteArray &b, qint64 at, int size) { return b.mid(at, size); }
QByteArray padded(const QByteArray &text, int size) { return text + QByteArray(size - text.size(), '\0'); }

LivePhotoInput makeInput(int devType)
{
    LivePhotoInput in;
    in.devType = devType;
    in.irSize = CU::getKivIRSize(devType);
    const int n = in.irSize.width() * in.irSize.height();
    in.displayImage = QImage(in.irSize, QImage::Format_RGB32);
    in.displayImage.fill(Qt::darkCyan);
    in.visibleJpeg = QByteArray("\xFF\xD8visible\xFF\xD9", 11);
    in.visibleLength = in.visibleJpeg.size();
    in.temperatures.resize(n);
    in.raw.resize(n);
    for (int i = 0; i < n; ++i) {
        // Steps of 0.25 are exact in a float, so the values can be compared after the round trip
        // through the file. Pixel 4, for instance, gets 21.0 and the raw value 1004.
        in.temperatures[i] = 20.0f + i * 0.25f;
        in.raw[i] = quint16(1000 + i);
    }
    // The delivered counts are kept apart from the array sizes, and the writer refuses a photo
    // whose counts fall short of the frame.
    in.deliveredTemperatures = n;
    in.deliveredRaw = n;
    in.alarmList = QByteArray("\x01\x02alarm", 7);
    AnalysisTrailer &t = in.trailer;
    t.notes.notes = QStringLiteral("备注 note");
    t.notes.fuseLeftOffset = 7;
    t.notes.fuseTopOffset = -3;
    // Field numbers start at one: field n is stored at trailer offset 1476 + (n - 1) * 4, so field
    // 34 lands at 1608 and field 42 at 1640.
    t.params.setField(1, 0b1010);
    t.params.setField(3, 5);
    t.params.setFloatField(34, 41.5f);
    t.params.setField(42, 120);
    t.params.tools[0].name = QStringLiteral("L1");
    t.params.tools[0].rect = {10, 20, 30, 40};
    t.params.tools[0].labelRect = {1, 2, 3, 4};
    t.params.tools[1].pairText = QStringLiteral("P1&P2");
    t.header.versionText = QStringLiteral("T2.0");
    t.header.headerText2 = QStringLiteral("HW12");
    t.header.deviceName = QStringLiteral("MODEL-X");
    t.header.emissivityText = QStringLiteral("0.95");
    t.header.headerText6 = QStringLiteral("150");
    t.header.humidity = QStringLiteral("45%RH");
    t.header.ambientTempText = QStringLiteral("25_2_0");
    t.header.irSizeText = QStringLiteral("%1*%2").arg(in.irSize.width()).arg(in.irSize.height());
    return in;
}

} // namespace

class TstLivePhotoWriter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void fileMatchesLayout_data()
    {
        QTest::addColumn<int>("devType");
        // 4062 bytes, or 4063 for models whose layout has an extra flag byte in front of the final
        // voice field.
        QTest::addColumn<int>("trailerSize");
        // every model the live page measures, in its row's file layout
        for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
            if (info.usbLiveAnalysis)
                QTest::newRow(info.fileName)
                    << info.type << (info.layout == KivCatalogue::FileLayout::FlagByteTrailer ? 4063 : 4062);
        }
    }
    void fileMatchesLayout()
    {
        QFETCH(int, devType);
        QFETCH(int, trailerSize);
        QTemporaryDir dir;
        const LivePhotoInput in = makeInput(devType);
        QVERIFY(!in.irSize.isEmpty());
        const QString path = LivePhotoWriter::freePath(dir.path(), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("20260304050607.jpg"));
        const QDateTime shot(QDate(2026, 3, 4), QTime(5, 6, 7));
        QString err;
        QVERIFY2(LivePhotoWriter::write(path, in, shot, &err), qPrintable(err));

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        const int n = in.irSize.width() * in.irSize.height();
        QCOMPARE(b.left(2), QByteArray("\xFF\xD8"));

        const qint64 t = b.size() - trailerSize;
        // Pixel records: BE float bits, BE zero-extended raw.
        const qint64 pixels = t - qint64(n) * 8;
        // The first two pixels prove the eight-byte stride and the last one the total count.
        // Record 1 starts at pixels + 8 and has its raw value at pixels + 12.
        for (int i : {0, 1, n - 1}) {
            float v;
            const quint32 bits = quint32(be32(b, pixels + 8 * i));
            std::memcpy(&v, &bits, 4);
            QCOMPARE(v, in.temperatures[i]);
            QCOMPARE(be32(b, pixels + 8 * i + 4), qint32(in.raw[i]));
        }
        // L, n, visible bytes, L.
        const int vis = in.visibleJpeg.size();
        // With the 11-byte sample the closing length sits 4 bytes before the pixels, the picture
        // starts 15 bytes before them, n 19 and the opening length 23.
        QCOMPARE(be32(b, pixels - 4), vis);
        QCOMPARE(b.mid(pixels - 4 - vis, vis), in.visibleJpeg);
        QCOMPARE(be32(b, pixels - 8 - vis), vis);
        QCOMPARE(be32(b, pixels - 12 - vis), vis);

        // Notes block.
        QCOMPARE(slot(b, t, 476), padded(QStringLiteral("备注 note").toUtf8(), 476));
        // These two offsets are little-endian, unlike the integers of the parameter, tool and
        // header blocks.
        QCOMPARE(le32(b, t + 488), 7);
        QCOMPARE(le32(b, t + 492), -3);
        if (KivCatalogue::liveFacts(devType).alarmListInPhotos)
            QCOMPARE(b.mid(t + 500, in.alarmList.size()), in.alarmList);
        else
            QCOMPARE(b.mid(t + 500, 8), QByteArray(8, '\0'));
        // Parameter fields and the first tool slots.
        QCOMPARE(be32(b, t + 1476), 0b1010);
        QCOMPARE(be32(b, t + 1476 + 2 * 4), 5);
        float upper;
        const quint32 ubits = quint32(be32(b, t + 1476 + 33 * 4));
        std::memcpy(&upper, &ubits, 4);
        QCOMPARE(upper, 41.5f);
        QCOMPARE(be32(b, t + 1476 + 41 * 4), 120);
        // A tool slot takes 56 bytes: 12 for the name, 16 for the rectangle, 16 for the label
        // rectangle and 12 for the pair text at 44. The second slot therefore starts at 1720 and
        // its pair text at 1764.
        const qint64 s0 = t + 1664;
        QCOMPARE(slot(b, s0, 12), padded("L1", 12));
        QCOMPARE(be32(b, s0 + 12), 10);
        QCOMPARE(be32(b, s0 + 24), 40);
        QCOMPARE(be32(b, s0 + 28), 1);
        QCOMPARE(be32(b, s0 + 40), 4);
        QCOMPARE(slot(b, s0 + 56 + 44, 12), padded("P1&P2", 12));
        // Six slots of 56 bytes fill 1664 to 1999; from 2000 up to the header at 3970 the trailer
        // must be zero.
        QCOMPARE(slot(b, t + 2000, 1970), QByteArray(1970, '\0'));
        // Camera header.
        const qint64 h = t + 3970;
        QCOMPARE(slot(b, h, 10), padded("T2.0", 10));
        QCOMPARE(slot(b, h + 20, 10), padded("MODEL-X", 10));
        QCOMPARE(qFromBigEndian<qint64>(b.constData() + h + 40), CU::localToUTCTimeStamp(shot));
        QCOMPARE(slot(b, h + 58, 10), padded("45%RH", 10));
        QCOMPARE(slot(b, h + 68, 10), padded("25_2_0", 10));
        // The longer trailer has its flag byte at 4058, right before the four-byte voice field; in
        // the shorter one that field itself starts at 4058.
        if (trailerSize == 4063)
            QCOMPARE(b.at(t + 4058), '0');
        QCOMPARE(be32(b, b.size() - 4), 0);
        QVERIFY(!QFileInfo::exists(VoiceNote::pathFor(path)));
    }

    // Without a visible picture both lengths are 0, but n between them is written as all ones,
    // which keeps the null mark distinct from a plain zero count.
    void missingVisibleWritesNullMark()
    {
        QTemporaryDir dir;
        LivePhotoInput in = makeInput(3);
        in.visibleJpeg.clear();
        in.visibleLength = 0;
        const QString path = dir.filePath("a.jpg");
        QVERIFY(LivePhotoWriter::write(path, in, QDateTime::currentDateTime()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        const qint64 pixels = b.size() - 4062 - qint64(in.raw.size()) * 8;
        QCOMPARE(be32(b, pixels - 4), 0);
        QCOMPARE(quint32(be32(b, pixels - 8)), 0xFFFFFFFFu);
        QCOMPARE(be32(b, pixels - 12), 0);
    }

    void notesAreCutAtAWholeCharacter()
    {
        QTemporaryDir dir;
        LivePhotoInput in = makeInput(3);
        // 474 bytes, then a three-byte character that would end past byte 475.
        in.trailer.notes.notes = QString(474, QLatin1Char('a')) + QStringLiteral("备注");
        const QString path = dir.filePath("n.jpg");
        QVERIFY(LivePhotoWriter::write(path, in, QDateTime::currentDateTime()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        const qint64 t = b.size() - 4062;
        // The whole character goes: 474 + 3 = 477 would overrun the 476-byte slot, and a cut
        // inside the character would leave a stray lead byte at index 474.
        QCOMPARE(b.mid(t, 476), QByteArray(474, 'a') + QByteArray(2, '\0'));
    }

    void incompleteFrameWritesNothing_data()
    {
        QTest::addColumn<int>("temperatureShortfall");
        QTest::addColumn<int>("rawShortfall");
        QTest::newRow("temperatures one short") << 1 << 0;
        QTest::newRow("raw values one short") << 0 << 1;
        // Here -1 is a marker for no raw values at all, not a count.
        QTest::newRow("no raw block") << 0 << -1;
    }
    void incompleteFrameWritesNothing()
    {
        QFETCH(int, temperatureShortfall);
        QFETCH(int, rawShortfall);
        QTemporaryDir dir;
        LivePhotoInput in = makeInput(3);
        QFile voice(dir.filePath("rec.wav"));
        QVERIFY(voice.open(QIODevice::WriteOnly) && voice.write("RIFF") == 4);
        voice.close();
        in.voicePath = voice.fileName();
        // Only the counts are lowered; the arrays keep their full length, so the writer has to go
        // by the counts.
        in.deliveredTemperatures -= temperatureShortfall;
        in.deliveredRaw = rawShortfall < 0 ? 0 : in.deliveredRaw - rawShortfall;
        const QString path = dir.filePath("shot.jpg");
        QString err;
        QVERIFY(!LivePhotoWriter::write(path, in, QDateTime::currentDateTime(), &err));
        QCOMPARE(err, QStringLiteral("拍照失败!"));
        // The exact list covers two leftovers at once, a partial photo and a copied voice note,
        // and shows that the recording itself stays.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"rec.wav"});
    }

    void secondPhotoInSameSecondGetsOwnName()
    {
        QTemporaryDir dir;
        const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
        const LivePhotoInput in = makeInput(3);
        const QString first = LivePhotoWriter::freePath(dir.path(), when);
        QVERIFY(LivePhotoWriter::write(first, in, when));
        const QByteArray firstBytes = [&] { QFile f(first); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        const QString second = LivePhotoWriter::freePath(dir.path(), when);
        QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("20260102030405_1.jpg"));
        QVERIFY(LivePhotoWriter::write(second, in, when));
        QVERIFY(!LivePhotoWriter::write(first, in, when)); // never replaces
        QFile f(first);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), firstBytes);
    }

    void writeFailureLeavesNothing()
    {
        // The album folder is gone: the photo cannot be written anywhere.
        QTemporaryDir dir;
        LivePhotoInput in = makeInput(3);
        in.voicePath = dir.filePath("rec.wav");
        QFile voice(in.voicePath);
        QVERIFY(voice.open(QIODevice::WriteOnly) && voice.write("RIFF") == 4);
        voice.close();
        const QString target = dir.filePath("missing/shot.jpg");
        QString err;
        // Starts as true, so false afterwards can only come from the writer.
        bool voiceWritten = true;
        QVERIFY(!LivePhotoWriter::write(target, in, QDateTime::currentDateTime(), &err, &voiceWritten));
        QCOMPARE(err, QStringLiteral("拍照失败!"));
        QCOMPARE(voiceWritten, false);
        // QDir::Hidden makes a leftover temporary file with a leading dot show up too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"rec.wav"});
    }

    void voiceFlagFollowsTheCopy_data()
    {
        QTest::addColumn<bool>("sourceExists");
        QTest::addColumn<qint32>("flag");
        QTest::newRow("note copied") << true << 1;
        QTest::newRow("recording gone") << false << 0;
    }
    void voiceFlagFollowsTheCopy()
    {
        QFETCH(bool, sourceExists);
        QFETCH(qint32, flag);
        QTemporaryDir dir;
        LivePhotoInput in = makeInput(9);
        in.voicePath = dir.filePath("rec.wav");
        if (sourceExists) {
            QFile v(in.voicePath);
            QVERIFY(v.open(QIODevice::WriteOnly) && v.write("RIFFdata") == 8);
        }
        const QString path = dir.filePath("p.jpg");
        // Starts as the opposite of the expected result, so a writer that leaves the flag alone
        // fails both rows.
        bool voiceWritten = !sourceExists;
        // A lost recording does not fail the photo: write still returns true, makes no pmic.wav
        // beside p.jpg and stores 0 in the voice field.
        QVERIFY(LivePhotoWriter::write(path, in, QDateTime::currentDateTime(), nullptr, &voiceWritten));
        QCOMPARE(voiceWritten, sourceExists);
        QCOMPARE(QFileInfo::exists(dir.filePath("pmic.wav")), sourceExists);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        QCOMPARE(be32(b, b.size() - 4), flag);
    }
};

QTEST_GUILESS_MAIN(TstLivePhotoWriter)
#include "tst_livephotowriter.moc"
