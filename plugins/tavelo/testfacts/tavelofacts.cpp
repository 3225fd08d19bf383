// Tavelo: the radiometric JPEG with the shared 4,062-byte trailer, whose
// window several models share.

#include "factsparts.h"

#include <kivcatalogue.h>
#include <QtEndian>

namespace {

// A file of model with a frame of w x h, its trailer as a camera fills it
// (with the meter list's layout where meterLayout) after edit.
KeptBytesCase keptBytes(const QString &name, const QByteArray &model, const QByteArray &irSize, int w, int h,
                        bool meterLayout, const TrailerEdit &edit = {})
{
    CameraFileBuilder::FileRecipe recipe;
    recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 4), 85);
    recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(640, 480, 3), 90);
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(w, h);
    recipe.raw = CameraFileBuilder::sampleRaw(w, h);
    recipe.trailer = CameraFileBuilder::sampleTrailer(model, false, meterLayout);
    recipe.trailer.irSize = irSize;
    if (edit)
        edit(recipe.trailer);
    return {name, CameraFileBuilder::file(recipe), recipe.displayJpeg.size(), sharedTrailerRewrites()};
}

class TaveloFacts : public FamilyTestFacts
{
public:
    QString family() const override { return QStringLiteral("Tavelo"); }
    QString suffix() const override { return QStringLiteral(".jpg"); }

    QByteArray file(const QVector<SampleTool> &tools, qint32 voiceFlag, const QByteArray &model) const override
    {
        CameraFileBuilder::FileRecipe recipe = CameraFileBuilder::vestroPhoto();
        recipe.temperatures = gradientTemperatures(256, 192);
        recipe.raw.resize(recipe.temperatures.size());
        for (int i = 0; i < recipe.raw.size(); ++i)
            recipe.raw[i] = quint32(7000 + 40.0f * recipe.temperatures[i]);
        if (!model.isEmpty() && model != "KivVestro") {
            recipe.trailer = CameraFileBuilder::sampleTrailer(model, false, false);
            recipe.trailer.version = "V1.3";
            recipe.trailer.irSize = "256*192";
        }
        recipe.trailer.params[1] = 0;
        recipe.trailer.params[37] = 0;
        recipe.trailer.params[3] = 0;
        recipe.trailer.params[4] = 0;
        recipe.trailer.transform = {};
        recipe.trailer.voiceFlag = voiceFlag;
        setTrailerTools(recipe.trailer, tools);
        return CameraFileBuilder::file(recipe);
    }

    QMap<QString, std::array<qint32, 4>> storedTools(const QString &path) const override
    {
        return trailerTools(readFileBytes(path), 4062);
    }

    FamilyPhoto photo() const override
    {
        CameraFileBuilder::FileRecipe recipe;
        recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 4), 85);
        recipe.temperatures = CameraFileBuilder::sampleTemperatures(256, 192);
        recipe.raw = CameraFileBuilder::sampleRaw(256, 192);
        recipe.trailer = CameraFileBuilder::sampleTrailer("KivVestro", false, false);
        recipe.trailer.irSize = "256*192";
        return FamilyPhoto{CameraFileBuilder::file(recipe), suffix(),
                           damagedTail(KivCatalogue::FileReader::RadiometricJpeg)};
    }

    bool keepsVoiceNotes() const override { return true; }

    PairedTools pairedTools() const override { return sharedTrailerPairs(); }
    QVector<SampleTool> toolsToKeep() const override { return sharedTrailerToolsToKeep(); }

    SampleVideo video() const override
    {
        CameraFileBuilder::TrailerRecipe trailer;
        trailer.model = "KivVestro";
        trailer.irSize = "256*192";
        // a RIFF file ("RIFF", the size of what follows, "AVI "), then the trailer
        QByteArray avi = QByteArray("RIFF\0\0\0\0AVI LIST", 16) + QByteArray(2048, '\x5a');
        qToLittleEndian<quint32>(quint32(avi.size() - 8), avi.data() + 4);
        return {QStringLiteral("REC_0001.avi"), avi + CameraFileBuilder::trailer(trailer)};
    }

    QByteArray photoWithoutVisible() const override
    {
        CameraFileBuilder::FileRecipe recipe = CameraFileBuilder::vestroPhoto();
        recipe.visibleMissing = true;
        return CameraFileBuilder::file(recipe);
    }

    QVector<SceneSize> sceneSizes() const override
    {
        // the family whose window several models share: one row per model
        // of file()'s frame size
        QVector<SceneSize> sizes;
        for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices())
            if (qstrcmp(info.family, "Tavelo") == 0 && info.irW == 256 && info.irH == 192)
                sizes.append({QStringLiteral("Tavelo ") + QLatin1String(info.displayName), QByteArray(info.fileName),
                              QSize(info.screenW, info.screenH)});
        return sizes;
    }

    WindowPhoto photoToEdit() const override
    {
        CameraFileBuilder::FileRecipe recipe = CameraFileBuilder::vestroPhoto();   // type 4
        recipe.trailer.tools = {};
        recipe.trailer.params[1] = 0;   // image mode: thermal
        recipe.trailer.params[37] = 0;
        recipe.trailer.params[3] = 0;   // automatic scale
        recipe.trailer.params[4] = 0;
        recipe.trailer.transform = {};
        recipe.trailer.notes = "north wall";
        return {QStringLiteral("IMG_20200913_122640.jpg"), CameraFileBuilder::file(recipe)};
    }

    WindowEdits windowEdits() const override { return {true, true, true, false}; }

    WindowLayoutFacts windowLayout() const override
    {
        // of one of the models the window is shared by
        const int type = 4;
        const QSize s = KivCatalogue::irSize(type);
        // the type 4 (KivVestro) photo, upright
        CameraFileBuilder::FileRecipe recipe = CameraFileBuilder::vestroPhoto(type);
        recipe.trailer.transform = {};
        CameraFileBuilder::FileRecipe withoutVisible =
            CameraFileBuilder::photoWithoutVisible(KivCatalogue::fileName(type).toUtf8(), s, type);
        withoutVisible.trailer.version = "V1.3";
        withoutVisible.trailer.transform = {};
        WindowLayoutFacts layout;
        layout.photo = {QStringLiteral("IMG_20230101_101010.jpg"), CameraFileBuilder::file(recipe)};
        layout.withoutVisible = {QStringLiteral("IMG_20230101_101013.jpg"), CameraFileBuilder::file(withoutVisible)};
        layout.gripScaleModel = firstModel(family()).type;
        return layout;
    }

    QVector<KeptBytesCase> keptBytesCases() const override
    {
        const QRect ownFrame(157, 116, 326, 248);
        return {keptBytes(family(), "KivVestro", "256*192", 256, 192, false),
                // a frame of the file's own outside picture-in-picture, where
                // the view shows the default one
                keptBytes(family() + QStringLiteral(" thermal, frame of its own"), "KivVestro", "256*192", 256, 192,
                          false, modeAndFrame(0, ownFrame)),
                keptBytes(family() + QStringLiteral(" picture-in-picture, zero frame"), "KivVorlen", "320*240", 320,
                          240, false, modeAndFrame(3, QRect(0, 0, 0, 0))),
                // a transform of zeros (the view shows the identity) and a
                // meter list with records the reader passes over
                keptBytes(family() + QStringLiteral(" type 8, zero transform"), "KivTolvik", "256*192", 256, 192,
                          true, [](CameraFileBuilder::TrailerRecipe &t) {
                              t.transform = {};
                              t.meterText = "1,Max,,Hold,45.2%RH;;7;2,,Auto,,12.5A,x;";
                          })};
    }
};

} // namespace

const FamilyTestFacts &taveloTestFacts()
{
    static const TaveloFacts facts;
    return facts;
}
