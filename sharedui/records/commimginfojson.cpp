/*
 * Keeps the display settings, measuring tools, temperature differences and texts of an image
 * record and moves them to and from a JSON object. read() works as an update: a key that is absent
 * or has the wrong type leaves its field as it was. write() puts out every field, whatever its
 * value. The two methods share their key names only as repeated literals, so a key changed in one
 * must be changed in the other, or the field no longer survives saving and loading.
 */
#include "commimginfojson.h"

#include "readtextcap.h"

#include <QJsonArray>

namespace {

// Only a real JSON true or false is taken. A number 1, the text "true", null or a missing key
// leaves the field at its earlier value.
void readBool(const QJsonObject &json, const char *key, bool &field)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isBool())
        field = value.toBool();
}

} // namespace

bool CommImgInfoJson::isShowCenterTemp() const { return m_isShowCenterTemp; }
void CommImgInfoJson::setIsShowCenterTemp(bool show) { m_isShowCenterTemp = show; }
bool CommImgInfoJson::isShowMaxTemp() const { return m_isShowMaxTemp; }
void CommImgInfoJson::setIsShowMaxTemp(bool show) { m_isShowMaxTemp = show; }
bool CommImgInfoJson::isShowMinTemp() const { return m_isShowMinTemp; }
void CommImgInfoJson::setIsShowMinTemp(bool show) { m_isShowMinTemp = show; }
bool CommImgInfoJson::isShowTempValue() const { return m_isShowTempValue; }
void CommImgInfoJson::setIsShowTempValue(bool show) { m_isShowTempValue = show; }
bool CommImgInfoJson::isOnlyIrImg() const { return m_isOnlyIrImg; }
void CommImgInfoJson::setIsOnlyIrImg(bool onlyIr) { m_isOnlyIrImg = onlyIr; }
bool CommImgInfoJson::isShowPaletteFlag() const { return m_isShowPaletteFlag; }
void CommImgInfoJson::setIsShowPaletteFlag(bool show) { m_isShowPaletteFlag = show; }
int CommImgInfoJson::transparency() const { return m_transparency; }
// Stored without a range check, here as well as in read().
void CommImgInfoJson::setTransparency(int transparency) { m_transparency = transparency; }
bool CommImgInfoJson::isOpenSuper() const { return m_isOpenSuper; }
void CommImgInfoJson::setIsOpenSuper(bool open) { m_isOpenSuper = open; }
QList<KivTempToolJson> CommImgInfoJson::tempInfos() const { return m_tempInfos; }
void CommImgInfoJson::setTempInfos(const QList<KivTempToolJson> &tempInfos) { m_tempInfos = tempInfos; }
QList<KivDiffJson> CommImgInfoJson::diffInfos() const { return m_diffInfos; }
void CommImgInfoJson::setDiffInfos(const QList<KivDiffJson> &diffInfos) { m_diffInfos = diffInfos; }
KivIsoInfoJson CommImgInfoJson::isoInfo() const { return m_isoInfo; }
void CommImgInfoJson::setIsoInfo(const KivIsoInfoJson &isoInfo) { m_isoInfo = isoInfo; }
KivImageModelJson CommImgInfoJson::imgModelInfo() const { return m_imgModelInfo; }
void CommImgInfoJson::setImgModelInfo(const KivImageModelJson &imgModelInfo) { m_imgModelInfo = imgModelInfo; }
QString CommImgInfoJson::note() const { return m_note; }
// Stores the text as given; only read() passes the note and the QR text through ReadTextCap.
void CommImgInfoJson::setNote(const QString &note) { m_note = note; }
QString CommImgInfoJson::qrcode() const { return m_qrcode; }
void CommImgInfoJson::setQrcode(const QString &qrcode) { m_qrcode = qrcode; }
QTransformJson CommImgInfoJson::viewTransform() const { return m_viewTransform; }
void CommImgInfoJson::setViewTransform(const QTransformJson &viewTransform) { m_viewTransform = viewTransform; }

// To load a record without remains of an earlier one, call this on a new object, since fields the
// JSON does not name keep their contents.
void CommImgInfoJson::read(const QJsonObject &json)
{
    readBool(json, "isShowCenter", m_isShowCenterTemp);
    readBool(json, "isShowMax", m_isShowMaxTemp);
    readBool(json, "isShowMin", m_isShowMinTemp);
    readBool(json, "isShowValue", m_isShowTempValue);
    readBool(json, "isOnlyIrImg", m_isOnlyIrImg);
    readBool(json, "isShowPalette", m_isShowPaletteFlag);
    readBool(json, "isOpenSuper", m_isOpenSuper);

    const QJsonValue transparency = json.value(QLatin1String("transparency"));
    // JSON has a single number type, hence isDouble() for an integer field. toInt() returns 0 for
    // a number that is not whole, so 50 is stored as 50 but 50.5 as 0.
    if (transparency.isDouble())
        m_transparency = transparency.toInt();

    const QJsonValue tempInfos = json.value(QLatin1String("tempInfos"));
    // An array replaces the whole list, and an empty array empties it; without an array the old
    // list stays.
    if (tempInfos.isArray()) {
        m_tempInfos.clear();
        for (const QJsonValue &element : tempInfos.toArray()) {
            // A new tool for each element, so that nothing carries over from the element before
            // it.
            KivTempToolJson tool;
            // An element that is not an object reads as an empty one and is still appended, so the
            // list is as long as the array and positions match.
            tool.read(element.toObject());
            m_tempInfos.append(tool);
        }
    }

    const QJsonValue diffInfos = json.value(QLatin1String("diffInfos"));
    // The same rules as for tempInfos: replace the list when there is an array, one entry per
    // element.
    if (diffInfos.isArray()) {
        m_diffInfos.clear();
        for (const QJsonValue &element : diffInfos.toArray()) {
            KivDiffJson diff;
            diff.read(element.toObject());
            m_diffInfos.append(diff);
        }
    }

    const QJsonValue isoInfo = json.value(QLatin1String("isoInfo"));
    // Unlike the list elements, this is read into the existing member, as are the image model and
    // the view transform below.
    if (isoInfo.isObject())
        m_isoInfo.read(isoInfo.toObject());

    const QJsonValue imgModelInfo = json.value(QLatin1String("imgModelInfo"));
    if (imgModelInfo.isObject())
        m_imgModelInfo.read(imgModelInfo.toObject());

    const QJsonValue note = json.value(QLatin1String("note"));
    if (note.isString())
        m_note = ReadTextCap::cap(note.toString(), "note");
    // Keys are case-sensitive: the JSON name has a capital C, the member does not.
    const QJsonValue qrcode = json.value(QLatin1String("qrCode"));
    if (qrcode.isString())
        m_qrcode = ReadTextCap::cap(qrcode.toString(), "QR text");

    const QJsonValue viewTransform = json.value(QLatin1String("viewTransform"));
    if (viewTransform.isObject())
        m_viewTransform.read(viewTransform.toObject());
}

// Inserting replaces a key that json already holds and leaves its other keys alone, so the caller
// may pass an object with further content.
void CommImgInfoJson::write(QJsonObject &json) const
{
    json.insert(QLatin1String("isShowCenter"), m_isShowCenterTemp);
    json.insert(QLatin1String("isShowMax"), m_isShowMaxTemp);
    json.insert(QLatin1String("isShowMin"), m_isShowMinTemp);
    json.insert(QLatin1String("isShowValue"), m_isShowTempValue);
    json.insert(QLatin1String("isOnlyIrImg"), m_isOnlyIrImg);
    json.insert(QLatin1String("isShowPalette"), m_isShowPaletteFlag);
    json.insert(QLatin1String("transparency"), m_transparency);
    json.insert(QLatin1String("isOpenSuper"), m_isOpenSuper);

    // The array is written even when the list is empty. read() then finds an empty array and
    // clears its list; with the key left out, it would keep old entries.
    QJsonArray tempInfos;
    for (const KivTempToolJson &tool : m_tempInfos) {
        QJsonObject object;
        tool.write(object);
        tempInfos.append(object);
    }
    json.insert(QLatin1String("tempInfos"), tempInfos);

    QJsonArray diffInfos;
    for (const KivDiffJson &diff : m_diffInfos) {
        QJsonObject object;
        diff.write(object);
        diffInfos.append(object);
    }
    json.insert(QLatin1String("diffInfos"), diffInfos);

    // The nested parts each fill an object of their own, so their keys cannot collide with the
    // ones at this level.
    QJsonObject isoInfo;
    m_isoInfo.write(isoInfo);
    json.insert(QLatin1String("isoInfo"), isoInfo);

    QJsonObject imgModelInfo;
    m_imgModelInfo.write(imgModelInfo);
    json.insert(QLatin1String("imgModelInfo"), imgModelInfo);

    json.insert(QLatin1String("note"), m_note);
    json.insert(QLatin1String("qrCode"), m_qrcode);

    QJsonObject viewTransform;
    m_viewTransform.write(viewTransform);
    json.insert(QLatin1String("viewTransform"), viewTransform);
}
