/*
 * Sorts packet names by exact comparison; an unknown name counts as an acknowledgement.
 */
#include "usbpacket.h"

UsbPacket::Kind UsbPacket::kindOf(const QByteArray &name)
{
    if (name == imageName()) {
        return Image;
    }
    if (name == photoName()) {
        return Photo;
    }
    if (name == initName()) {
        return Init;
    }
    return Acknowledgement;
}
