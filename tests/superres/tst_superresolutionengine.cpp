// The loading steps and the enlargement that both super-resolution services
// share: copies of the shipped model files into the service's folder (none
// shipped, one copy missing, a stale copy), failed loads, the 4x result as an
// independent RGB888 picture and the black test.

#include "srmodelbuilder.h"

#include <superresolutionengine.h>
#include <superresolutionmodelfiles.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Taken from the library's own constants, so the files shipped here carry the names the code under
// test looks for.
const QString ModelName = QString::fromLatin1(SuperResolutionModelFiles::ModelFileName);
const QString ParamName = QString::fromLatin1(SuperResolutionModelFiles::ParamFileName);

// Creates the parent folders first and replaces an existing file. A short write counts as a
// failure too.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty result as a file without content, so compare
// with bytes known not to be empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes a plain function pointer, so a lambda passed here must not capture anything. setPixel
// finds its own way past the padding at the end of RGB888 rows.
QImage picture(int width, int height, QRgb (*colour)(int x, int y))
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colour(x, y));
    return image;
}

// Ties the colour to the position: the pixel at (17, 200) is (17, 200, 217), so a misplaced sample
// is noticed.
QRgb ramp(int x, int y)
{
    return qRgb(x & 0xFF, y & 0xFF, (x + y) & 0xFF);
}

} // namespace

class TestSuperResolutionEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingShippedCreatesTheFolderAndFails();
    void onlyTheMissingCopyIsMade();
    void differingCopyIsReplaced_data();
    void differingCopyIsReplaced();
    void checksumMessageNamesTheFile();
    void corruptShippedModelFailsTheLoad_data();
    void corruptShippedModelFailsTheLoad();
    void enlargesFourTimesIntoAnIndependentPicture();
    void resultMemoryIsReusedOnlyOnceLetGo();
    void resultOutlivesTheEngine();
    void otherFormatsAreConverted();
    void blackTest_data();
    void blackTest();
    void graphicsCardFailsAndCloseIsIdempotent();

private:
    QString shipped(const QString &name) const { return m_app->filePath(QStringLiteral("models/SR_x4/") + name); }
    QString copied(const QString &name) const { return m_folder + QLatin1Char('/') + name; }
    void shipNearestModel();
    // Built anew on each call, because m_folder changes with each test.
    SuperResolutionEngine::Config cpu() const { return {QByteArrayLiteral("cpu"), m_folder, false}; }

    // Held by pointer so that init() can put a new folder in place of the old one, whose files are
    // deleted along with it.
    std::unique_ptr<QTemporaryDir> m_app;
    std::unique_ptr<QTemporaryDir> m_data;
    QString m_folder;
};

// Gives each test and each data row an empty application folder and an empty data folder, so no
// copy from an earlier one can make a load succeed.
void TestSuperResolutionEngine::init()
{
    m_app = std::make_unique<QTemporaryDir>();
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_app->isValid() && m_data->isValid());
    // This setting is shared by the whole process and not held by an engine, so it has to be in
    // place before an engine is opened.
    SuperResolutionModelFiles::setApplicationFolder(m_app->path());
    // The path is two levels deep and is not created here, which leaves making the folder to the
    // code under test.
    m_folder = m_data->filePath(QStringLiteral("unit/SR_x4"));
}

// Runs after a failed test as well, so the process-wide setting does not go on pointing at a
// temporary folder.
void TestSuperResolutionEngine::cleanup()
{
    SuperResolutionModelFiles::setApplicationFolder(QString());
}

// Writes to the application folder alone; the copies in the service's folder are left to the
// engine or to the test.
void TestSuperResolutionEngine::shipNearestModel()
{
    QVERIFY(writeFile(shipped(ModelName), SrModelBuilder::model()));
    QVERIFY(writeFile(shipped(ParamName), SrModelBuilder::params()));
}

void TestSuperResolutionEngine::nothingShippedCreatesTheFolderAndFails()
{
    SuperResolutionEngine engine(cpu());
    QCOMPARE(engine.open(), false);
    QCOMPARE(engine.isLoaded(), false);
    // The folder is made even though the load fails, and it stays empty: no file of zero bytes may
    // stand in for a missing one.
    QVERIFY(QFileInfo(m_folder).isDir());
    QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList());
    QVERIFY(engine.enlarge(picture(8, 8, ramp)).isNull());
}

void TestSuperResolutionEngine::onlyTheMissingCopyIsMade()
{
    shipNearestModel();
    // the parameters were copied on an earlier run; the model copy was lost
    QVERIFY(writeFile(copied(ParamName), SrModelBuilder::params()));
    // An hour back, so that a rewritten file, which would carry the present time, can be told from
    // one left alone.
    const QDateTime earlier = QDateTime::currentDateTimeUtc().addSecs(-3600);
    {
        // The file must be open for its time to be set, and the scope closes it before
        // prepareFolder() looks at it.
        QFile param(copied(ParamName));
        QVERIFY(param.open(QIODevice::ReadWrite));
        QVERIFY(param.setFileTime(earlier, QFileDevice::FileModificationTime));
    }
    // The return value counts the copies made: the lost model and not the parameters.
    QCOMPARE(SuperResolutionModelFiles::prepareFolder(m_folder), 1);
    QCOMPARE(QFileInfo(copied(ParamName)).lastModified().toUTC(), earlier);
    QCOMPARE(readFile(copied(ModelName)), SrModelBuilder::model());

    SuperResolutionEngine engine(cpu());
    QVERIFY(engine.open());
    // Once both copies match, a further call has nothing to do.
    QCOMPARE(SuperResolutionModelFiles::prepareFolder(m_folder), 0);
}

void TestSuperResolutionEngine::differingCopyIsReplaced_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("copy");
    QByteArray flipped = SrModelBuilder::model();
    // Changes one bit and keeps the size, so just a comparison of the contents can find it.
    flipped[25] = char(flipped[25] ^ 0x40);
    QTest::newRow("model copy damaged, same size") << ModelName << flipped;
    QByteArray lastFlipped = SrModelBuilder::model();
    // Catches a comparison that stops before the end of the file.
    lastFlipped[lastFlipped.size() - 1] = char(lastFlipped[lastFlipped.size() - 1] ^ 0x01);
    QTest::newRow("model copy damaged in its last byte") << ModelName << lastFlipped;
    QTest::newRow("model copy cut short") << ModelName << SrModelBuilder::model().left(40);
    // Eight bytes longer than the shipped file, so here the size gives the difference away.
    QTest::newRow("parameter copy of another model") << ParamName << SrModelBuilder::params() + QByteArray(8, '\0');
}

// A copy that differs from the shipped file in size or in any byte (damaged,
// or left by an older release) is replaced, so the service loads again.
void TestSuperResolutionEngine::differingCopyIsReplaced()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, copy);
    shipNearestModel();
    QVERIFY(writeFile(copied(ModelName), SrModelBuilder::model()));
    QVERIFY(writeFile(copied(ParamName), SrModelBuilder::params()));
    // Overwrites one of the two good copies written above, so exactly one replacement is expected
    // below.
    QVERIFY(writeFile(copied(name), copy));
    QCOMPARE(SuperResolutionModelFiles::prepareFolder(m_folder), 1);
    QCOMPARE(readFile(copied(name)), readFile(shipped(name)));
    // Replacing a copy must not leave a temporary or backup file behind.
    QCOMPARE(QDir(m_folder).entryList(QDir::Files).size(), 2);
    SuperResolutionEngine engine(cpu());
    QVERIFY(engine.open());
    QCOMPARE(SuperResolutionModelFiles::prepareFolder(m_folder), 0);
}

// A damaged model says which file failed its checksum.
void TestSuperResolutionEngine::checksumMessageNamesTheFile()
{
    // The shipped file itself is damaged, so its copy matches it and is not replaced; the fault
    // comes to light when the copy is loaded.
    QByteArray flipped = SrModelBuilder::model();
    flipped[25] = char(flipped[25] ^ 0x40);
    QVERIFY(writeFile(shipped(ModelName), flipped));
    QVERIFY(writeFile(shipped(ParamName), SrModelBuilder::params()));
    // Expected messages must be announced before the code that prints them, and the test fails if
    // one does not come. The path is escaped because characters such as the dot have a meaning in
    // a regular expression.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QRegularExpression::escape(copied(ModelName)) + QStringLiteral(".*checksum")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not available")));
    SuperResolutionEngine engine(cpu());
    QCOMPARE(engine.open(), false);
}

void TestSuperResolutionEngine::corruptShippedModelFailsTheLoad_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("params");
    QByteArray flipped = SrModelBuilder::model();
    flipped[25] = char(flipped[25] ^ 0x40);
    QTest::newRow("model byte damaged") << flipped << SrModelBuilder::params();
    QTest::newRow("model cut short") << SrModelBuilder::model().left(40) << SrModelBuilder::params();
    // An empty array makes a file of zero bytes, the null one in the next row makes no file; the
    // test tells them apart with isNull().
    QTest::newRow("parameters empty") << SrModelBuilder::model() << QByteArray("");
    QTest::newRow("parameters missing") << SrModelBuilder::model() << QByteArray();
}

// Copying cannot help when the source is bad: the load has to fail and enlarge() has to give a
// null image.
void TestSuperResolutionEngine::corruptShippedModelFailsTheLoad()
{
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, params);
    QVERIFY(writeFile(shipped(ModelName), model));
    if (!params.isNull())
        QVERIFY(writeFile(shipped(ParamName), params));
    SuperResolutionEngine engine(cpu());
    QCOMPARE(engine.open(), false);
    QVERIFY(engine.enlarge(picture(8, 8, ramp)).isNull());
}

void TestSuperResolutionEngine::enlargesFourTimesIntoAnIndependentPicture()
{
    shipNearestModel();
    SuperResolutionEngine engine(cpu());
    QVERIFY(engine.open());
    const QImage input = picture(240, 320, ramp);
    const QImage first = engine.enlarge(input);
    QCOMPARE(first.size(), QSize(960, 1280));
    QCOMPARE(first.format(), QImage::Format_RGB888);
    // Output pixel (71, 801) lies in the last column and second row of the block made from input
    // pixel (17, 200).
    QCOMPARE(first.pixel(4 * 17 + 3, 4 * 200 + 1), input.pixel(17, 200));
    // A deep copy is needed: a plain assignment would share the memory with the first result and
    // change along with it, hiding the very fault looked for.
    const QImage kept = first.copy();

    // the library reuses its buffer; the first result must not change
    const QImage second = engine.enlarge(picture(240, 320, [](int, int) { return qRgb(9, 9, 9); }));
    QCOMPARE(second.pixel(0, 0), qRgb(9, 9, 9));
    QCOMPARE(first, kept);
}

// A preview enlarges one picture size again and again: the memory of a
// result nobody holds any more takes the next result, and the memory of a
// result still held is never written.
void TestSuperResolutionEngine::resultMemoryIsReusedOnlyOnceLetGo()
{
    shipNearestModel();
    SuperResolutionEngine engine(cpu());
    QVERIFY(engine.open());
    const QImage input = picture(240, 320, ramp);
    const QImage grey = picture(240, 320, [](int, int) { return qRgb(9, 9, 9); });

    QImage first = engine.enlarge(input);
    // constBits() does not detach, whereas bits() on a shared image would make a copy and return
    // another address.
    const uchar *memory = first.constBits();
    const QImage expected = first.copy();
    // Shares the pixels with the first result, so letting go of that one below still leaves a
    // holder.
    QImage holder = first; // the page's dialog, say, still shows it
    first = QImage();
    const QImage second = engine.enlarge(grey);
    QVERIFY(second.constBits() != memory);
    QCOMPARE(second.pixel(5, 7), qRgb(9, 9, 9));
    QCOMPARE(holder, expected);

    // Now the last holder is gone, and the same address has to come back with the next result of
    // this size.
    holder = QImage();
    QImage third = engine.enlarge(input);
    QCOMPARE(third.constBits(), memory);
    QCOMPARE(third, expected);
    // the caller draws on its result without a copy being made
    third.setPixel(0, 0, qRgb(1, 2, 3));
    // setPixel() copies the pixels first if they are shared. An unchanged address therefore shows
    // that the engine keeps no image of its own sharing them.
    QCOMPARE(third.constBits(), memory);
    // and an enlargement while it holds it goes elsewhere
    const QImage fourth = engine.enlarge(grey);
    QVERIFY(fourth.constBits() != memory);
    QCOMPARE(fourth.pixel(0, 0), qRgb(9, 9, 9));
    QCOMPARE(third.pixel(0, 0), qRgb(1, 2, 3));
    QCOMPARE(third.pixel(4 * 17 + 3, 4 * 200 + 1), input.pixel(17, 200));

    // a picture of another size gets memory of its own
    third = QImage();
    const QImage small = engine.enlarge(picture(3, 5, ramp));
    QCOMPARE(small.size(), QSize(12, 20));
    // Output pixel (9, 17) comes from input pixel (2, 4), whose ramp colour is (2, 4, 2 + 4).
    QCOMPARE(small.pixel(9, 17), qRgb(2, 4, 6));
}

void TestSuperResolutionEngine::resultOutlivesTheEngine()
{
    shipNearestModel();
    const QImage input = picture(240, 320, ramp);
    QImage result;
    {
        // The inner scope destroys the engine while the result is still held.
        SuperResolutionEngine engine(cpu());
        QVERIFY(engine.open());
        result = engine.enlarge(input);
    }
    QCOMPARE(result.pixel(4 * 17 + 3, 4 * 200 + 1), input.pixel(17, 200));
    // Passes the picture on to a second holder and drops the first, so the count of holders has to
    // work without the engine too.
    QImage copy = result;
    result = QImage();
    QCOMPARE(copy.pixel(4 * 17 + 3, 4 * 200 + 1), input.pixel(17, 200));
}

void TestSuperResolutionEngine::otherFormatsAreConverted()
{
    shipNearestModel();
    SuperResolutionEngine engine(cpu());
    QVERIFY(engine.open());
    // 3 x 5 pixels: RGB888 rows would be padded to 12 bytes
    const QImage argb = picture(3, 5, ramp).convertToFormat(QImage::Format_ARGB32);
    const QImage padded = picture(3, 5, ramp);
    // Guards the test's own assumption: 3 x 3 = 9 bytes of pixels in a row of 12. Without padding
    // the second input would prove nothing.
    QCOMPARE(padded.bytesPerLine(), 12);
    for (const QImage &input : {argb, padded}) {
        const QImage out = engine.enlarge(input);
        QCOMPARE(out.size(), QSize(12, 20));
        QCOMPARE(out.pixel(9, 17), input.pixel(2, 4));
    }
}

// The null result is meant for a picture that is black in all three channels. A single step of
// blue is enough to count as a picture, and a lack of red alone must not be taken for black.
void TestSuperResolutionEngine::blackTest_data()
{
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<bool>("isNull");
    QTest::newRow("all black") << qRgb(0, 0, 0) << true;
    QTest::newRow("no red at all (a cold blue picture)") << qRgb(0, 30, 90) << false;
    QTest::newRow("only blue") << qRgb(0, 0, 1) << false;
}

void TestSuperResolutionEngine::blackTest()
{
    QFETCH(QRgb, colour);
    QFETCH(bool, isNull);
    shipNearestModel();
    SuperResolutionEngine engine(cpu());
    QVERIFY(engine.open());
    QImage input(16, 12, QImage::Format_RGB888);
    input.fill(colour);
    // The 16 x 12 input becomes 64 x 48, so the pixel compared below, (63, 47), is the last one.
    const QImage out = engine.enlarge(input);
    QCOMPARE(out.isNull(), isNull);
    if (!isNull)
        QCOMPARE(out.pixel(63, 47), colour);
}

void TestSuperResolutionEngine::graphicsCardFailsAndCloseIsIdempotent()
{
    shipNearestModel();
    // Uses a folder other than m_folder, so the copies checked below can only be this engine's.
    SuperResolutionEngine gpu({QByteArrayLiteral("gpu"), m_data->filePath(QStringLiteral("SR_x4")), true});
    QCOMPARE(gpu.open(), false);
    QVERIFY(gpu.enlarge(picture(8, 8, ramp)).isNull());
    // Closing must do no harm after a failed open, nor when done twice.
    gpu.close();
    gpu.close();
    QCOMPARE(gpu.isLoaded(), false);
    // its copies are made all the same
    QCOMPARE(readFile(m_data->filePath(QStringLiteral("SR_x4/")) + ModelName), SrModelBuilder::model());

    SuperResolutionEngine engine(cpu());
    QVERIFY(engine.open());
    // Closing drops the model but not the engine: enlarging gives a null image until open() is
    // called again, and then works as before.
    engine.close();
    engine.close();
    QVERIFY(engine.enlarge(picture(8, 8, ramp)).isNull());
    QVERIFY(engine.open());
    QCOMPARE(engine.enlarge(picture(8, 8, ramp)).size(), QSize(32, 32));
}

QTEST_GUILESS_MAIN(TestSuperResolutionEngine)
#include "tst_superresolutionengine.moc"
