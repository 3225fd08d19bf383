// What differs between the models of the Tavelo family, through the real
// main window: a photo of each model, built byte by byte, is added on page 2,
// opens in the family's window behind the page's adapter and is drawn at its
// model's frame size; the automatic scale mode, the value-text entry, the
// fusion box and the meters are as its model has them. A photo whose frame
// is not its model's size is refused.

#include "analysispagedriver.h"
#include "camerafilebuilder.h"
#include "trywait.h"

#include <analysiswindowadapter.h>
#include <camerafileerror.h>
#include <graphicsmitdataitem.h>
#include <graphicsview.h>
#include <imganalysistavelo.h>
#include <tavelomenus.h>

#include <QAbstractButton>
#include <QGraphicsScene>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// A photo of the model in the thermal image mode and the given scale mode,
// with a frame of the given size (the sample frame, a gradient) and the
// sample trailer otherwise (meters where the model's layout has them).
QByteArray photo(const QByteArray &model, QSize frame, bool meterLayout, quint32 scaleMode)
{
    CameraFileBuilder::FileRecipe recipe;
    recipe.displayJpeg =
        CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(frame.width(), frame.height(), 4));
    recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(640, 480, 3));
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(frame.width(), frame.height());
    recipe.raw = CameraFileBuilder::sampleRaw(frame.width(), frame.height());
    recipe.trailer = CameraFileBuilder::sampleTrailer(model, false, meterLayout);
    recipe.trailer.irSize = QByteArray::number(frame.width()) + '*' + QByteArray::number(frame.height());
    recipe.trailer.params[3] = scaleMode; // field 4: the record's scale mode
    recipe.trailer.params[4] = scaleMode; // field 5: the colour bar's
    recipe.trailer.params[37] = 0;        // field 38: image mode, thermal
    recipe.trailer.tools = {};
    recipe.trailer.transform = {};
    recipe.trailer.version = "V1.3";
    return CameraFileBuilder::file(recipe);
}

int meterPanels(GraphicsView *view)
{
    int panels = 0;
    for (QGraphicsItem *item : view->scene()->items()) {
        if (qobject_cast<GraphicsMitDataItem *>(item->toGraphicsObject()))
            ++panels;
    }
    return panels;
}

int colourCount(const QImage &picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            colours.insert(picture.pixel(x, y));
    return colours.size();
}

} // namespace

class TestTaveloModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void modelsDifferAsTheirRowsSay_data();
    void modelsDifferAsTheirRowsSay();
    void frameOfAnotherSizeIsRefused_data();
    void frameOfAnotherSizeIsRefused();

private:
    // Adds the photo on the page; its window once the first picture is drawn.
    ImgAnalySisTavelo *open(AnalysisPageDriver &page, const QString &name, const QByteArray &bytes);

    QTemporaryDir m_home;
};

void TestTaveloModels::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

ImgAnalySisTavelo *TestTaveloModels::open(AnalysisPageDriver &page, const QString &name, const QByteArray &bytes)
{
    const QString path = AnalysisPageDriver::writeFile(m_home.filePath(QStringLiteral("album/DCIM")), name, bytes);
    if (path.isEmpty())
        return nullptr;
    AnalysisWindowAdapter *adapter = page.addFile(path);
    auto *window = adapter ? qobject_cast<ImgAnalySisTavelo *>(adapter->window()) : nullptr;
    if (!window || page.shownWidget() != window)
        return nullptr;
    return window;
}

void TestTaveloModels::modelsDifferAsTheirRowsSay_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<bool>("automaticScale");
    QTest::addColumn<bool>("meters"); // fixed value texts, no fusion box, meters
    QTest::newRow("KivVorlen, 320 x 240") << QByteArray("KivVorlen") << QSize(320, 240) << true << false;
    QTest::newRow("KivVestro, 256 x 192") << QByteArray("KivVestro") << QSize(256, 192) << true << false;
    QTest::newRow("KivTolvik, 256 x 192 with meters") << QByteArray("KivTolvik") << QSize(256, 192) << false
                                                       << true;
}

void TestTaveloModels::modelsDifferAsTheirRowsSay()
{
    QFETCH(QByteArray, model);
    QFETCH(QSize, frame);
    QFETCH(bool, automaticScale);
    QFETCH(bool, meters);
    ScriptedDialogProvider dialogs;
    KivDudavez main;
    AnalysisPageDriver page(&main, &dialogs);

    // the photo in the automatic scale mode is drawn: a picture of the
    // frame's gradient, not a black one
    ImgAnalySisTavelo *automatic = open(page, QStringLiteral("IMG_%1_auto.jpg").arg(QString(model)),
                                        photo(model, frame, meters, 0));
    QVERIFY(automatic);
    GraphicsView *view = automatic->thermalView();
    TV_TRY_VERIFY(!view->getBgImg().isNull());
    const QImage automaticPicture = view->getBgImg();
    QCOMPARE(automaticPicture.size(), QSize(640, 480));
    QVERIFY2(colourCount(automaticPicture) > 16, "the frame was not drawn");

    // the same frame in scale mode 1 looks the same exactly when the model
    // has no automatic mode
    ImgAnalySisTavelo *proportional = open(page, QStringLiteral("IMG_%1_one.jpg").arg(QString(model)),
                                           photo(model, frame, meters, 1));
    QVERIFY(proportional);
    QVERIFY(proportional != automatic);
    TV_TRY_VERIFY(!proportional->thermalView()->getBgImg().isNull());
    QCOMPARE(proportional->thermalView()->getBgImg() == automaticPicture, !automaticScale);

    // the value-text entry, the fusion box and the meters
    auto *marks = proportional->findChild<MarkStripMenu *>(QStringLiteral("marktaveloMenu"));
    QVERIFY(marks);
    auto *valueTexts = marks->findChild<QAbstractButton *>(QStringLiteral("textTem"));
    QCOMPARE(valueTexts->isChecked(), !meters);
    QCOMPARE(valueTexts->isEnabled(), !meters);
    QCOMPARE(proportional->findChild<QSpinBox *>(QStringLiteral("messFusionV"))->isVisible(), !meters);
    QCOMPARE(proportional->findChild<QPushButton *>(QStringLiteral("fusionN"))->isVisible(), !meters);
    QCOMPARE(meterPanels(proportional->thermalView()), meters ? 2 : 0);
    QCOMPARE(dialogs.questions().size(), 2); // the two file dialogs
}

void TestTaveloModels::frameOfAnotherSizeIsRefused_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<bool>("meters");
    QTest::newRow("KivVorlen, 256 x 192") << QByteArray("KivVorlen") << QSize(256, 192) << false;
    QTest::newRow("KivVestro, 320 x 240") << QByteArray("KivVestro") << QSize(320, 240) << false;
    QTest::newRow("KivTolvik, 320 x 240") << QByteArray("KivTolvik") << QSize(320, 240) << true;
}

void TestTaveloModels::frameOfAnotherSizeIsRefused()
{
    QFETCH(QByteArray, model);
    QFETCH(QSize, frame);
    QFETCH(bool, meters);
    ScriptedDialogProvider dialogs;
    KivDudavez main;
    AnalysisPageDriver page(&main, &dialogs);
    const QByteArray bytes = photo(model, frame, meters, 0);
    const QString path = AnalysisPageDriver::writeFile(m_home.filePath(QStringLiteral("album/sizes")),
                                                       QStringLiteral("IMG_%1.jpg").arg(QString(model)), bytes);
    QVERIFY(!path.isEmpty());

    const QList<ScriptedDialogProvider::Question> asked = page.addRefusedFile(path);
    QCOMPARE(page.page()->objectCount(), 0);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(1).text, CameraFileError::aboutFile(path, CameraFileError::damaged()));
    QCOMPARE(AnalysisPageDriver::bytesOf(path), bytes);
}

QTEST_MAIN(TestTaveloModels)
#include "tst_tavelomodels.moc"
