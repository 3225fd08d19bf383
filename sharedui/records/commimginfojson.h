#pragma once

#include "kivdiffjson.h"
#include "kivimagemodeljson.h"
#include "kivisoinfojson.h"
#include "kivtemptooljson.h"
#include "qtransformjson.h"
#include "sharedui_global.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// The analysis state of one image as a JSON object: marker flags, tools with
// their last results, difference entries, palette and scale, image mode,
// notes, QR text, view transform, transparency and super-resolution.
//
// The record neither makes nor parses JSON text. Callers parse the text and
// call read() with the document's object only when the document is not null,
// so a text that does not parse leaves the record at its defaults.
class SHAREDUI_EXPORT CommImgInfoJson
{
    Q_GADGET

public:
    bool isShowCenterTemp() const;
    void setIsShowCenterTemp(bool show);
    bool isShowMaxTemp() const;
    void setIsShowMaxTemp(bool show);
    bool isShowMinTemp() const;
    void setIsShowMinTemp(bool show);
    bool isShowTempValue() const;
    void setIsShowTempValue(bool show);
    bool isOnlyIrImg() const;
    void setIsOnlyIrImg(bool onlyIr);
    bool isShowPaletteFlag() const;
    void setIsShowPaletteFlag(bool show);
    int transparency() const;
    void setTransparency(int transparency);
    bool isOpenSuper() const;
    void setIsOpenSuper(bool open);
    QList<KivTempToolJson> tempInfos() const;
    void setTempInfos(const QList<KivTempToolJson> &tempInfos);
    QList<KivDiffJson> diffInfos() const;
    void setDiffInfos(const QList<KivDiffJson> &diffInfos);
    KivIsoInfoJson isoInfo() const;
    void setIsoInfo(const KivIsoInfoJson &isoInfo);
    KivImageModelJson imgModelInfo() const;
    void setImgModelInfo(const KivImageModelJson &imgModelInfo);
    QString note() const;
    void setNote(const QString &note);
    QString qrcode() const;
    void setQrcode(const QString &qrcode);
    QTransformJson viewTransform() const;
    void setViewTransform(const QTransformJson &viewTransform);

    // Takes each key only when it holds the expected JSON type; everything
    // else keeps its value. "tempInfos" and "diffInfos" arrays replace their
    // lists (each element read into a fresh record); "isoInfo" and
    // "imgModelInfo" are read into the current sub-records; "viewTransform"
    // replaces the transform only when it is an object.
    void read(const QJsonObject &json);
    // Sets every key of the record, leaving other keys of json alone.
    void write(QJsonObject &json) const;

private:
    bool m_isShowCenterTemp = true;
    bool m_isShowMaxTemp = true;
    bool m_isShowMinTemp = true;
    bool m_isShowTempValue = true;
    bool m_isOnlyIrImg = false;
    bool m_isShowPaletteFlag = false;
    qint32 m_transparency = 50;
    bool m_isOpenSuper = false;
    QList<KivTempToolJson> m_tempInfos;
    QList<KivDiffJson> m_diffInfos;
    KivIsoInfoJson m_isoInfo;
    KivImageModelJson m_imgModelInfo;
    QString m_note;
    QString m_qrcode;
    QTransformJson m_viewTransform;
};
