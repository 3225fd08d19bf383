#include "rtdevicescan.h"

#include "cu.h"
#include "kivdevicetable.h"

int RtDeviceScan::uvcCameraType(const UvcCameraInfo &camera, const KivDeviceTable &table)
{
    if (!camera.capture || !camera.usbIdsKnown || !table.hasVendor(KivVendor::A)
        || camera.vendorId != table.vendorId(KivVendor::A)) {
        return -1;
    }
    // The video-class models of vendor A, in the table's order.
    for (const KivDeviceRow &row : table.rows()) {
        if (row.devType >= 0 && row.liveLink == KivLiveLink::VideoClass && row.vendor == KivVendor::A
            && row.productId == camera.productId) {
            return row.devType;
        }
    }
    return -1;
}

QString RtDeviceScan::buttonText(int devType, int position)
{
    return QStringLiteral("%1_%2").arg(CU::getKivdevName(devType)).arg(position);
}

int RtDeviceScan::bulkDeviceIndex(const QVector<int> &devTypes, int entry)
{
    if (entry < 0 || entry >= devTypes.size() || !CU::isRtAnalysisDevType(devTypes.at(entry)))
        return -1;
    int index = 0;
    for (int i = 0; i < entry; ++i) {
        if (devTypes.at(i) == devTypes.at(entry))
            ++index;
    }
    return index;
}
