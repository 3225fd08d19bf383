#include "hotplugmatcher.h"

#include <QDebug>

#include <cstdlib>
#include <kivlog.h>

namespace {

bool containsId(const QString &path, const QString &prefix, const QString &id, Qt::CaseSensitivity cs)
{
    return !id.isEmpty() && path.contains(prefix + id, cs);
}

} // namespace

HotplugMatcher::HotplugMatcher(HotplugTable table)
    : m_table(std::move(table))
{
}

void HotplugMatcher::setCanConnect(std::function<bool()> canConnect)
{
    m_canConnect = std::move(canConnect);
}

void HotplugMatcher::setMountedVolumes(std::function<QStringList()> mountedVolumes)
{
    m_mountedVolumes = std::move(mountedVolumes);
}

bool HotplugMatcher::canConnect() const
{
    return m_canConnect ? m_canConnect() : true;
}

const HotplugIdentity *HotplugMatcher::matchVendorA(const QString &path, bool arrival) const
{
    bool first = true;
    for (const HotplugIdentity &identity : m_table.rows) {
        if (identity.vendor != HotplugIdentity::VendorA)
            continue;
        // On removal the first model's product is compared case-sensitively.
        const Qt::CaseSensitivity cs = (!arrival && first) ? Qt::CaseSensitive : Qt::CaseInsensitive;
        first = false;
        if (containsId(path, QStringLiteral("PID_"), identity.productId, cs))
            return &identity;
    }
    return nullptr;
}

const HotplugIdentity *HotplugMatcher::matchVendorB(const QString &path) const
{
    for (const HotplugIdentity &identity : m_table.rows) {
        if (identity.vendor == HotplugIdentity::VendorB
            && containsId(path, QStringLiteral("PID_"), identity.productId, Qt::CaseSensitive))
            return &identity;
    }
    return nullptr;
}

const HotplugIdentity *HotplugMatcher::matchDisk(const QString &path, bool arrival) const
{
    bool first = true;
    for (const HotplugIdentity &identity : m_table.rows) {
        if (!identity.diskHotplug || identity.diskProduct.isEmpty())
            continue;
        // On arrival the first disk product is compared case-sensitively.
        const Qt::CaseSensitivity cs = (arrival && first) ? Qt::CaseSensitive : Qt::CaseInsensitive;
        first = false;
        if (path.contains(identity.diskProduct, cs))
            return &identity;
    }
    return nullptr;
}

HotplugMatcher::Outcome HotplugMatcher::deviceEvent(const QString &path, bool arrival)
{
    Outcome outcome;
    const qint8 liveFlag = arrival ? LivePlugged : LiveUnplugged;

    if (containsId(path, QStringLiteral("USB#VID_"), m_table.vendorAId, Qt::CaseSensitive)) {
        if (const HotplugIdentity *identity = matchVendorA(path, arrival)) {
            m_remembered = identity->modelName;
            if (identity->liveLink == HotplugIdentity::VideoClass
                || (identity->liveLink == HotplugIdentity::UsbBulk
                    && (!identity->liveOnlyWhenCanConnect || canConnect()))) {
                outcome.connectFlag = liveFlag;
                outcome.devName = identity->modelName;
            }
        }
        return outcome;
    }
    if (containsId(path, QStringLiteral("USB#VID_"), m_table.vendorBId, Qt::CaseSensitive)) {
        if (const HotplugIdentity *identity = matchVendorB(path)) {
            m_remembered = identity->modelName;
            outcome.connectFlag = liveFlag;
            outcome.devName = identity->modelName;
        }
        return outcome;
    }
    if (path.contains(QLatin1String("USBSTOR"), Qt::CaseSensitive)) {
        const HotplugIdentity *identity = matchDisk(path, arrival);
        m_remembered = identity ? identity->modelName : QString();
    }
    return outcome;
}

void HotplugMatcher::setVolumesOnly(bool on, std::function<QString(const QString &)> cameraVolume)
{
    m_volumesOnly = on;
    m_cameraVolume = std::move(cameraVolume);
    m_cameraRoots.clear();
}

HotplugMatcher::Outcome HotplugMatcher::handle(const HotplugEvent &event)
{
    Outcome outcome;
    if (m_volumesOnly && !event.mediaOrNetwork && !event.volumeRoot.isEmpty()) {
        if (event.kind == HotplugEvent::VolumeArrival) {
            const QString model = m_cameraVolume ? m_cameraVolume(event.volumeRoot) : QString();
            if (!model.isEmpty()) {
                m_cameraRoots.append(event.volumeRoot);
                outcome.connectFlag = DiskMounted;
                outcome.devName = model;
            }
            return outcome;
        }
        if (event.kind == HotplugEvent::VolumeRemoval) {
            if (m_cameraRoots.removeAll(event.volumeRoot) > 0)
                outcome.connectFlag = DiskRemoved;
            return outcome;
        }
    }
    switch (event.kind) {
    case HotplugEvent::DeviceArrival:
        return deviceEvent(event.devicePath, true);
    case HotplugEvent::DeviceRemoval:
        return deviceEvent(event.devicePath, false);
    case HotplugEvent::VolumeArrival: {
        if (event.mediaOrNetwork || m_remembered.isEmpty())
            return outcome;
        const QStringList mounted = m_mountedVolumes ? m_mountedVolumes() : QStringList();
        if (!event.volumeRoot.isEmpty() && mounted.contains(event.volumeRoot)) {
            outcome.connectFlag = DiskMounted;
            outcome.devName = m_remembered;
            m_remembered.clear();
        }
        return outcome;
    }
    case HotplugEvent::VolumeRemoval:
        qCDebug(KivLog::hotplug).noquote() << "U盘拔出：" << event.volumeRoot;
        if (!event.mediaOrNetwork && !m_remembered.isEmpty())
            outcome.connectFlag = DiskRemoved;
        return outcome;
    }
    return outcome;
}

bool HotplugDebounce::accept(qint64 nowMs)
{
    const qint64 elapsed = std::llabs(nowMs - m_lastMs);
    m_lastMs = nowMs;
    return elapsed >= IntervalMs;
}
