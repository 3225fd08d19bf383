#pragma once

#include <kivcatalogue.h>

#include <QList>
#include <QMetaType>
#include <QString>

// A device adb lists: its serial number and the model name it gives of
// itself ("model:" of "adb devices -l"; empty when adb does not say).
struct AdbSerial
{
    QString serial;
    QString model;

    bool operator==(const AdbSerial &other) const { return serial == other.serial && model == other.model; }
};
Q_DECLARE_METATYPE(AdbSerial)
Q_DECLARE_METATYPE(QList<AdbSerial>)

// The adb cameras of one drive scan matched to the catalogue's adb-linked
// models by what each device says it is (KivCatalogue::adbSerialType): a
// drive entry of such a model takes a serial of that model, one that names
// the model before one only taken for it, never the next one in the list;
// the serials no drive took make groups of their own, each of its own
// model. Serials of no adb-linked model are left out.
class AdbSerialMatch
{
public:
    explicit AdbSerialMatch(const QList<AdbSerial> &serials, KivCatalogue::Models models = KivCatalogue::devices());

    // The serial of a camera of model type that no drive took yet (one that
    // names the model first, then in adb's order), taken now; empty when
    // there is none.
    QString takeFor(int type);

    struct Camera
    {
        QString serial;
        int type = -1;
    };
    // The cameras no drive took, in adb's order.
    QList<Camera> rest() const;

private:
    QList<Camera> m_cameras; // of an adb-linked model
    QList<bool> m_named;     // the device named its model
    QList<bool> m_taken;
};
