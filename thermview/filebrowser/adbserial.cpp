/*
 * Keeps the adb devices of a known camera model and hands out each entry at most once. The three
 * lists run index for index; takeFor() marks entries taken, so what rest() returns depends on the
 * takeFor() calls before it.
 */
#include "adbserial.h"

AdbSerialMatch::AdbSerialMatch(const QList<AdbSerial> &serials, KivCatalogue::Models models)
{
    for (const AdbSerial &device : serials) {
        bool named = false;
        const int type = KivCatalogue::adbSerialType(device.model, models, &named);
        if (type == -1)
            continue;
        m_cameras.append({device.serial, type});
        m_named.append(named);
        m_taken.append(false);
    }
}

QString AdbSerialMatch::takeFor(int type)
{
    // Two passes, so a named camera late in the list wins over an earlier unnamed one.
    for (const bool named : {true, false}) {
        for (int i = 0; i < m_cameras.size(); ++i) {
            if (!m_taken.at(i) && m_named.at(i) == named && m_cameras.at(i).type == type) {
                m_taken[i] = true;
                return m_cameras.at(i).serial;
            }
        }
    }
    return QString();
}

QList<AdbSerialMatch::Camera> AdbSerialMatch::rest() const
{
    QList<Camera> cameras;
    for (int i = 0; i < m_cameras.size(); ++i) {
        if (!m_taken.at(i))
            cameras.append(m_cameras.at(i));
    }
    return cameras;
}
