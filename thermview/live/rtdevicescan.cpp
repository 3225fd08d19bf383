#include "rtdevicescan.h"

#include "cu.h"
#include "kivdevicetable.h"

int RtDeviceScan::uvcCameraType(const UvcCameraInfo &camera, const KivDeviceTable &table)
{
    if (!camera.capture || !camera.usbIdsKnown || !table.hasVendor(KivVendor::A)
        || camera.vendorId != table.vendorId(KivVendor::A)) {
        return -1;
    }
    static const int order[] = {1, 0, 2};
    for (int type : order) {
        const KivDeviceRow *row = table.rowForType(type);
        if (row && row->liveLink == KivLiveLink::VideoClass && row->vendor == KivVendor::A
            && row->productId == camera.productId) {
            return type;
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
