// Every camera file starts with the picture a viewer shows: each family's
// writer given no picture refuses, says why, and leaves the file at the path
// as it was. One row per reader of the device catalogue that has a writer,
// with a file of its first model built byte by byte.

#include "camerafilebuilder.h"
#include "camerafileerror.h"
#include "cu.h"
#include "fiskelfile.h"
#include "fiskelfilebuilder.h"
#include "kivcatalogue.h"
#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "obranofile.h"
#include "obranofilebuilder.h"
#include "ressikfile.h"
#include "ressikfilebuilder.h"
#include "tavelofilewriter.h"
#include "tavelosaveinput.h"
#include "tavelosidepanelreader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using KivCatalogue::FileReader;

namespace {

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A photo of the model for its reader; empty for a reader without a writer.
QByteArray samplePhoto(int type, FileReader reader)
{
    switch (reader) {
    case FileReader::RadiometricJpeg: {
        CameraFileBuilder::FileRecipe recipe =
            CameraFileBuilder::photoWithoutVisible(CU::getKivdevName(type).toUtf8(), CU::getKivIRSize(type), type);
        return CameraFileBuilder::file(recipe);
    }
    case FileReader::RessikJpeg:
        return RessikFileBuilder::file(RessikFileBuilder::sample(type));
    case FileReader::ObranoBmp:
        return ObranoFileBuilder::file(ObranoFileBuilder::sample());
    case FileReader::FiskelJpeg:
        return CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(type));
    case FileReader::LorvanJson:
        return LorvanFileBuilder::file(LorvanFileBuilder::sample());
    default:
        return {};
    }
}

// The file at path written anew from what it holds, without a picture.
bool writeWithoutPicture(const QString &path, FileReader reader, QString *message)
{
    const QByteArray bytes = readBytes(path);
    switch (reader) {
    case FileReader::RadiometricJpeg: {
        TaveloSideInfo side;
        if (!TaveloSidePanelReader::read(path, &side, message))
            return true; // not the refusal looked for
        TaveloSaveInput input = TaveloSaveInput::keeping(side);
        const QSize s = CU::getKivIRSize(side.devType);
        input.temperatures = CameraFileBuilder::sampleTemperatures(s.width(), s.height());
        input.raw = QVector<quint16>(s.width() * s.height(), 3000);
        return TaveloFileWriter::write(path, input, message);
    }
    case FileReader::RessikJpeg: {
        RessikFile file;
        return !RessikFile::decode(bytes, &file, message) || RessikFile::write(path, file, QByteArray(), message);
    }
    case FileReader::ObranoBmp: {
        ObranoFile file;
        return !ObranoFile::decode(bytes, &file, message) || ObranoFile::write(path, file, QByteArray(), message);
    }
    case FileReader::FiskelJpeg: {
        FiskelFile file;
        return !FiskelFile::decode(bytes, &file, message) || FiskelFile::write(path, file, QByteArray(), message);
    }
    case FileReader::LorvanJson: {
        LorvanFile file;
        return !LorvanFile::decode(bytes, &file, message) || LorvanFile::write(path, file, QByteArray(), message);
    }
    default:
        return true;
    }
}

} // namespace

Q_DECLARE_METATYPE(KivCatalogue::FileReader)

class TestWriterNeedsPicture : public QObject
{
    Q_OBJECT

private slots:
    void refusedWithoutPicture_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<FileReader>("reader");
        QList<FileReader> seen;
        for (const KivCatalogue::DeviceInfo &device : KivCatalogue::devices()) {
            if (seen.contains(device.reader) || samplePhoto(device.type, device.reader).isEmpty())
                continue;
            seen << device.reader;
            QTest::newRow(qPrintable(CU::getKivdevName(device.type))) << device.type << device.reader;
        }
        QVERIFY(seen.size() >= 5);
    }

    void refusedWithoutPicture()
    {
        QFETCH(int, type);
        QFETCH(FileReader, reader);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("IMG_1.jpg"));
        const QByteArray bytes = samplePhoto(type, reader);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(bytes), qint64(bytes.size()));
        }
        QString message;
        QVERIFY(!writeWithoutPicture(path, reader, &message));
        QCOMPARE(message, CameraFileError::noPicture());
        QCOMPARE(readBytes(path), bytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"IMG_1.jpg"});
    }
};

QTEST_MAIN(TestWriterNeedsPicture)
#include "tst_writerneedspicture.moc"
