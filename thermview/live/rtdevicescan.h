#pragma once

#include "uvccamerainfo.h"

#include <QString>
#include <QVector>

class KivDeviceTable;

// The rules by which the live page lists the cameras it can connect: which
// video-class cameras belong to the family, how the device buttons are named
// and which device of its model a button opens. No widget; any thread.
class RtDeviceScan
{
public:
    RtDeviceScan() = delete;

    // The KivDevType of a video-class camera, -1 when it is not one of the
    // video-class rows of the table. A camera is listed only when it is a
    // capture node of a USB device of vendor A; its product is then looked
    // up in the rows of types 1, 0 and 2, in this order.
    static int uvcCameraType(const UvcCameraInfo &camera, const KivDeviceTable &table);

    // The text of the device button at position (from 1) of the whole list:
    // "<model name>_<position>" ("KivEmskar_1", "KivVorlen_2").
    static QString buttonText(int devType, int position);

    // The index (from 0) that opens the entry-th (from 0) device of the list:
    // how many earlier entries have the same type. -1 for a video-class
    // entry or an entry outside the list.
    static int bulkDeviceIndex(const QVector<int> &devTypes, int entry);
};
