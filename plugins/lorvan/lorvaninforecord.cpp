/*
 * Carries a photo's analysis settings between the file and the window. On opening, fromFile
 * applies the JSON first and then lays the file's own fields over it, so those win where both hold
 * a value. On saving, setTools rebuilds the tool lists, then savedFile copies the opened file and
 * writes the record into its JSON and its fields again. Several settings are therefore stored
 * twice, and a change to one of them has to be made in both directions.
 */
#include "lorvaninforecord.h"

#include "analysisfileinfo.h"
#include "cameraheader.h"
#include "lorvanfile.h"
#include "lorvanpalettetable.h"
#include "storedvieworientation.h"

#include <commimginfojson.h>
#include <cu.h>
#include <kivimagemodeljson.h>
#include <kivisoinfojson.h>
#include <qpolygonfjson.h>
#include <qrectposfjson.h>
#include <qtransformjson.h>
#include <temptoolrecords.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

LorvanInfoRecord::LorvanInfoRecord()
{
    // The defaults matter for a file without JSON, where fromFile leaves the scale mode and the
    // value mark as set here. The centre (120, 160) is the middle of the 240 x 320 gray image.
    setMarkFlags(CentreMark | MaxMark | MinMark | ValueMark);
    setScaleMode(1);
    setCenterPos(QPointF(120, 160));
}

void LorvanInfoRecord::applyJson(const CommImgInfoJson &json)
{
    setShowCenter(json.isShowCenterTemp());
    setShowMax(json.isShowMaxTemp());
    setShowMin(json.isShowMinTemp());
    setShowValue(json.isShowTempValue());
    showPalette = json.isShowPaletteFlag();
    const KivImageModelJson model = json.imgModelInfo();
    const KivIsoInfoJson iso = json.isoInfo();
    transparency = model.pipTrans();
    setColorIndex(iso.colorIndex());
    setScaleMode(iso.scaleIndex());
    setImageMode(model.imgModelIndex());
    seekMax = iso.seekMax();
    seekMin = iso.seekMin();
    diffInfos = json.diffInfos();
    // tool-figures: fromFile keeps of these only the figures the file holds
    tempInfos = json.tempInfos();
    // only a turn or mirror, as every camera file keeps it (no offset)
    const QTransform stored = json.viewTransform().transform();
    viewTransform = StoredViewOrientation::accept(stored.m11(), stored.m12(), stored.m21(), stored.m22(),
                                                  "Lorvan file");
    note = json.note();
    qrCode = json.qrcode();
    // a record without a frame keeps the default one, so the frame can be shown
    const QRectF geo = model.pipGeo();
    pipRect = geo.isEmpty() ? defaultPipRect() : geo;
    onlyIrImg = json.isOnlyIrImg();
    isOpenSuper = json.isOpenSuper();
}

LorvanInfoRecord LorvanInfoRecord::fromFile(const LorvanFile &file, int devType)
{
    LorvanInfoRecord r;
    r.setDevType(devType);
    const bool hasJson = !file.jsonText.isEmpty();
    // This asks only whether there is text. Text that did not parse still goes through applyJson
    // with a default CommImgInfoJson, and the fallback at the end is skipped.
    if (hasJson) {
        CommImgInfoJson json;
        if (file.jsonParsed)
            json.read(file.json);
        r.applyJson(json);
        // a figure the record does not hold is no reading, not 0; the list
        // holds the array's elements in order
        const QJsonArray stored = file.json.value(QLatin1String("tempInfos")).toArray();
        for (int i = 0; i < r.tempInfos.size() && i < stored.size(); ++i)
            r.tempInfos[i].keepHeldFigures(stored.at(i));
    }
    // From here the file's fields replace what the JSON gave: with palette 3 in the JSON and 5 in
    // the field, the record ends with 5.
    r.setImageMode(file.imageMode);
    r.setColorIndex(file.colorIndex);
    r.setEmissivity(file.emissivity);
    r.setMaxTemp(file.maxTemp);
    r.setMinTemp(file.minTemp);
    r.setCenterTemp(file.centerTemp);
    r.setMaxPos(file.maxPos);
    r.setMinPos(file.minPos);
    r.setCenterPos(file.centerPos);
    r.shotTime = file.shotTimeMs;
    r.alignLeftOffset = file.alignLeftOffset;
    r.alignTopOffset = file.alignTopOffset;
    r.showPalette = file.flags & PaletteFlag;
    // Without JSON the flag bits are the only source for the marks, and the one ValueFlag bit
    // switches both the maximum and the minimum.
    if (!hasJson) {
        r.setShowCenter(file.flags & CentreFlag);
        r.setShowMax(file.flags & ValueFlag);
        r.setShowMin(file.flags & ValueFlag);
        r.onlyIrImg = file.flags & OnlyIrFlag;
        r.pipRect = defaultPipRect();
        r.transparency = 50;
    }
    return r;
}

CommImgInfoJson LorvanInfoRecord::toJson() const
{
    CommImgInfoJson json;
    // The percentage is written here and again in the image model below; applyJson reads back the
    // model's copy.
    json.setTransparency(transparency);
    json.setIsShowCenterTemp(isShowCenter());
    json.setIsShowMaxTemp(isShowMax());
    json.setIsShowMinTemp(isShowMin());
    json.setIsShowTempValue(isShowValue());
    json.setIsOnlyIrImg(onlyIrImg);
    json.setIsOpenSuper(isOpenSuper);
    KivIsoInfoJson iso;
    iso.setColorIndex(getColorIndex());
    iso.setScaleIndex(getScaleMode());
    iso.setSeekMax(seekMax);
    iso.setSeekMin(seekMin);
    // These range ends are only written: applyJson does not read them back into the record.
    iso.setImgMaxTemp(scaleRangeMax);
    iso.setImgMinTemp(scaleRangeMin);
    json.setIsoInfo(iso);
    KivImageModelJson model;
    model.setImgModelIndex(getImageMode());
    model.setPipTrans(transparency);
    model.setPipGeo(QRectPosFJson(pipRect));
    json.setImgModelInfo(model);
    json.setTempInfos(tempInfos);
    json.setDiffInfos(diffInfos);
    json.setNote(note);
    json.setQrcode(qrCode);
    json.setViewTransform(QTransformJson(viewTransform));
    return json;
}

// The maximum and minimum marks get no bit of their own; the JSON written alongside keeps them
// apart.
quint32 LorvanInfoRecord::tailFlags() const
{
    quint32 flags = 0;
    if (onlyIrImg)
        flags |= OnlyIrFlag;
    if (isShowCenter())
        flags |= CentreFlag;
    if (isShowValue())
        flags |= ValueFlag;
    if (showPalette)
        flags |= PaletteFlag;
    return flags;
}

void LorvanInfoRecord::writeInto(LorvanFile *file) const
{
    QJsonObject object;
    toJson().write(object);
    // Text, object and parsed flag are set together, because fromFile tests the text and the flag
    // before it reads the object.
    file->jsonText = QJsonDocument(object).toJson(QJsonDocument::Compact);
    file->json = object;
    file->jsonParsed = true;
    file->imageMode = getImageMode();
    file->colorIndex = getColorIndex();
    file->emissivity = getEmissivity();
    file->maxTemp = getMaxTemp();
    file->minTemp = getMinTemp();
    file->centerTemp = getCenterTemp();
    file->maxPos = QPoint(getMaxPosX(), getMaxPosY());
    file->minPos = QPoint(getMinPosX(), getMinPosY());
    file->centerPos = QPoint(getCenterPosX(), getCenterPosY());
    file->shotTimeMs = shotTime;
    file->alignLeftOffset = alignLeftOffset;
    file->alignTopOffset = alignTopOffset;
    file->flags = tailFlags();
}

void LorvanInfoRecord::fillFileInfo(AnalysisFileInfo *info) const
{
    info->notes = note;
    info->qrCode = qrCode;
    // The stored milliseconds are taken as UTC, so the date does not depend on the computer's time
    // zone.
    info->shotTime = QDateTime::fromMSecsSinceEpoch(shotTime, Qt::UTC);
    info->shotTimeRaw = CameraHeader::shotTimeBytes(shotTime);
}

QVector<LorvanInfoRecord::ViewTool> LorvanInfoRecord::viewTools() const
{
    QVector<ViewTool> out;
    for (const KivTempToolJson &tool : tempInfos) {
        QPolygonF polygon = tool.rectF().polygon();
        if (polygon.isEmpty())
            continue;
        // A tool of type 0 is reduced to one point: a square from (10, 10) to (14, 14) becomes the
        // point (12, 12).
        if (tool.toolType() == 0) {
            const QPointF centre = polygon.boundingRect().center();
            polygon = QPolygonF() << centre;
        }
        out.append({tool.toolType(), tool.toolIndex(), polygon});
    }
    return out;
}

QList<KivDiffJson> LorvanInfoRecord::differencePairs() const
{
    QList<KivDiffJson> out;
    for (const KivDiffJson &pair : diffInfos) {
        // A pair with one name missing has nothing to subtract and is left out; the stored list
        // itself stays as it is.
        if (!pair.getDiffNameA().isEmpty() && !pair.getDiffNameB().isEmpty())
            out.append(pair);
    }
    return out;
}

void LorvanInfoRecord::setTools(const QList<SendTempToolInfo> &tools, const QStringList &differenceNames)
{
    // Both lists are replaced, not extended, so a repeated call does not double the tools.
    tempInfos.clear();
    for (const SendTempToolInfo &tool : tools) {
        KivTempToolJson json;
        json.setToolType(tool.toolType);
        json.setToolIndex(tool.toolIndex);
        json.setMaxTemp(tool.maxTemp);
        json.setMinTemp(tool.minTemp);
        json.setAvgTemp(tool.avgTemp);
        json.setRectF(QPolygonFJson(tool.polygon));
        tempInfos.append(json);
    }
    diffInfos.clear();
    for (const QString &name : differenceNames) {
        const QStringList names = name.split(QStringLiteral("△"));
        // "A△B" gives two names and is kept; a text without the sign, or with two of them, gives
        // another count and is dropped.
        if (names.size() == 2)
            diffInfos.append(KivDiffJson(names.at(0), names.at(1)));
    }
}

void LorvanInfoRecord::saveInto(LorvanFile *file, int devType, qint16 unit) const
{
    writeInto(file);
    // The table follows the colour index just written, so the file's palette and its index stay in
    // step.
    file->palette = lorvanPaletteTable(getColorIndex());
    file->unit = unit;
    // Only the first 12 characters of the name are kept; a shorter name goes in whole.
    file->deviceName = CU::getKivdevName(devType).left(12);
}

LorvanFile LorvanInfoRecord::savedFile(const LorvanFile &opened, int devType, qint16 unit,
                                       const QVector<float> &temperatures, const QByteArray &gray) const
{
    // Starting from the opened file keeps whatever the record does not write.
    LorvanFile out = opened;
    saveInto(&out, devType, unit);
    // A frame of another size is ignored and the opened one stays, so the stored temperatures keep
    // their count.
    if (temperatures.size() == out.temperatures.size())
        out.temperatures = temperatures;
    // The gray bytes are taken without a size test, so the caller must pass an image of the file's
    // own size.
    out.gray = gray;
    return out;
}
