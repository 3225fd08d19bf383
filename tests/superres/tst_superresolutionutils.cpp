// The two process-wide services as the analysis windows use them, against
// the model files the build wrote into the application folder: the
// graphics-card service fails honestly here, the processor service enlarges.
// Their model folders lie in Qt's test folders under a temporary home.

#include <superresolutioncpuutil.h>
#include <superresolutiongpuutil.h>
#include <superresolutionmodelfiles.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An unreadable file and an empty file both come back as an empty array. Two missing files would
// therefore compare equal, so a caller has to check for emptiness before it compares contents.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSuperResolutionUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void modelFolders();
    void graphicsCardFailsThenProcessorWorks();

private:
    QTemporaryDir m_home;
};

void TestSuperResolutionUtils::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Test mode places Qt's folders below the home folder, so HOME is moved into the temporary
    // folder before the first path is asked for. modelFolders() checks that the move took effect.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
    SuperResolutionModelFiles::setApplicationFolder(QStringLiteral(THERMVIEW_APP_DIR));
}

void TestSuperResolutionUtils::modelFolders()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(data.startsWith(m_home.path()));
    QCOMPARE(SuperResolutionModelFiles::cpuModelFolder(), data + QStringLiteral("/unit/SR_x4"));
    QCOMPARE(SuperResolutionModelFiles::gpuModelFolder(), data + QStringLiteral("/SR_x4"));
    QCOMPARE(SuperResolutionModelFiles::shippedFolder(), QStringLiteral(THERMVIEW_APP_DIR "/models/SR_x4"));
}

void TestSuperResolutionUtils::graphicsCardFailsThenProcessorWorks()
{
    QImage input(240, 320, QImage::Format_RGB888);
    // Red rises by one per column (0 to 239), green by one every second row (0 to 159) and blue
    // falls from 255 to 16. No channel wraps, and neighbours differ by at most one, which makes
    // the enlarged values predictable.
    for (int y = 0; y < input.height(); ++y)
        for (int x = 0; x < input.width(); ++x)
            input.setPixel(x, y, qRgb(x, y / 2, 255 - x));

    SuperResolutionGPUUtil &gpu = SuperResolutionGPUUtil::getInstance();
    QVERIFY(gpu.getImageSuper(input).isNull());
    // Closing twice in a row must be tolerated, and a call after closing must still answer with a
    // null image.
    gpu.closeInstance();
    gpu.closeInstance();
    QVERIFY(gpu.getImageSuper(input).isNull());

    // copy() is a deep copy. A plain assignment would share its pixels with input, and a write
    // into that shared buffer would go unnoticed.
    const QImage before = input.copy();
    const QImage out = SuperResolutionCPUUtil::getInstance().getImageSuper(input);
    // Four times 240 x 320.
    QCOMPARE(out.size(), QSize(960, 1280));
    QCOMPARE(out.format(), QImage::Format_RGB888);
    QCOMPARE(input, before);
    // a smooth ramp stays close to its values
    const QColor centre = out.pixelColor(4 * 100 + 2, 4 * 150 + 2);
    // Output pixel (402, 602) lies in the 4 x 4 block of input pixel (100, 150), whose red is 100
    // and green is 150 / 2 = 75.
    QVERIFY2(qAbs(centre.red() - 100) <= 3 && qAbs(centre.green() - 75) <= 3, qPrintable(centre.name()));
    QVERIFY(&SuperResolutionCPUUtil::getInstance() == &SuperResolutionCPUUtil::getInstance());

    // The graphics-card folder is checked too: its model files must be in place even though that
    // service returned no picture.
    for (const QString &folder : {SuperResolutionModelFiles::cpuModelFolder(), SuperResolutionModelFiles::gpuModelFolder()}) {
        for (const char *name : {SuperResolutionModelFiles::ModelFileName, SuperResolutionModelFiles::ParamFileName}) {
            const QByteArray copy = readFile(folder + QLatin1Char('/') + QLatin1String(name));
            // This has to come before the comparison, because readFile() would give two equal
            // empty arrays if both files were missing.
            QVERIFY2(!copy.isEmpty(), name);
            QCOMPARE(copy, readFile(SuperResolutionModelFiles::shippedFolder() + QLatin1Char('/') + QLatin1String(name)));
        }
    }
}

QTEST_GUILESS_MAIN(TestSuperResolutionUtils)
#include "tst_superresolutionutils.moc"
