#include "hotplugtable.h"

#include <kivcatalogue.h>
#include <kivdevicetable.h>

namespace {

QString hex4(quint16 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

HotplugTable hotplugTableFrom(const KivDeviceTable &table)
{
    HotplugTable result;
    if (table.hasVendor(KivVendor::A))
        result.vendorAId = hex4(table.vendorId(KivVendor::A));
    if (table.hasVendor(KivVendor::B))
        result.vendorBId = hex4(table.vendorId(KivVendor::B));
    for (const KivDeviceRow &row : table.rows()) {
        HotplugIdentity identity;
        identity.modelName = row.modelName;
        identity.devType = row.devType;
        switch (row.liveLink) {
        case KivLiveLink::VideoClass:
            identity.liveLink = HotplugIdentity::VideoClass;
            break;
        case KivLiveLink::UsbBulk:
            identity.liveLink = HotplugIdentity::UsbBulk;
            break;
        default:
            identity.liveLink = HotplugIdentity::NoLive;
            break;
        }
        identity.vendor = row.vendor == KivVendor::A ? HotplugIdentity::VendorA
            : row.vendor == KivVendor::B            ? HotplugIdentity::VendorB
                                                    : HotplugIdentity::VendorNone;
        if (identity.vendor != HotplugIdentity::VendorNone)
            identity.productId = hex4(row.productId);
        identity.diskProduct = row.diskProduct;
        identity.liveOnlyWhenCanConnect = row.liveEventOnlyWhenConnectable;
        // A drive that is no model is recognised; a model's disk as the
        // catalogue says.
        const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(row.devType);
        identity.diskHotplug = !info || info->usb.diskHotplug;
        result.rows.append(identity);
    }
    return result;
}

HotplugTable hotplugTableFromCatalogue()
{
    return hotplugTableFrom(KivDeviceTable::current());
}
