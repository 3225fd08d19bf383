/*
 * Runs the timed command sequences that bring the link up, re-arm it after reverse control and
 * take it down. Opening and re-arming both empty the receive ring and forget earlier replies
 * before sending init, then wait until the shared reply state shows an accepted init record.
 * Frames are asked for last, after applyInit has run.
 */
#include "usbhandshake.h"

#include "rtcommandreply.h"
#include "rtstate.h"
#include "usbcontrol.h"

#include "waitingbox.h"

#include <QLatin1String>

namespace {

// The init reply of the camera, not some earlier command's acknowledgement.
bool initRecordArrived()
{
    return RtCommandReply::accepted() && RtState::cmdReply().name == QLatin1String("init");
}

} // namespace

UsbHandshake::Result UsbHandshake::connect(UsbControl &usb, int type, int index, int menuHideFlag,
                                           const std::function<void()> &applyInit)
{
    if (!usb.openDevice(type, index))
        return OpenFailed;
    WaitingBox::sleep(200);
    if (!usb.sendMenuHide(menuHideFlag))
        return MenuHideFailed;
    RtCommandReply::clear();
    WaitingBox::sleep(400);
    usb.resetReceiveRing();
    // Only the init record may count as its reply, not a late
    // acknowledgement of the menu-hide command.
    RtCommandReply::clear();
    if (!usb.sendInit())
        return InitFailed;
    if (!WaitingBox::waitForAnswer(initRecordArrived, InitReplyWaitMs))
        return InitFailed;
    if (applyInit)
        applyInit();
    WaitingBox::sleep(200);
    if (!usb.startFrames())
        return FrameRequestFailed;
    WaitingBox::sleep(200);
    return Connected;
}

bool UsbHandshake::resumeProjection(UsbControl &usb, const std::function<void()> &applyInit)
{
    usb.pauseFrames();
    WaitingBox::sleep(200);
    usb.sendMenuHide(1);
    WaitingBox::sleep(200);
    WaitingBox::sleep(200);
    usb.resetReceiveRing();
    RtCommandReply::clear();
    if (!usb.sendInit())
        return false;
    // A missing init record is no failure here: applyInit is not called and frames are not
    // restarted, yet the result is still true.
    if (WaitingBox::waitForAnswer(initRecordArrived, InitReplyWaitMs)) {
        if (applyInit)
            applyInit();
        WaitingBox::sleep(200);
        usb.startFrames();
    }
    return true;
}

void UsbHandshake::close(UsbControl &usb)
{
    // Detached first because the sleep below processes events, and received bytes could otherwise
    // still be parsed during it.
    usb.disconnectReader();
    WaitingBox::sleep(400);
    usb.closeDevice();
    WaitingBox::sleep(200);
}
