#pragma once

#include <functional>

class UsbControl;

// The fixed-order exchanges that open, re-arm and close a bulk camera's link.
// The steps are spaced by pauses on the kit's clock (WaitingBox::sleep,
// scaled by KitClock); the camera's init record is awaited until it comes,
// for at most InitReplyWaitMs, never scaled. All waits process events, so the
// link parses its replies, and the caller's timers and slots run, in the
// middle of them. GUI thread only, like UsbControl.
//
// The camera's "init" record is what a page shows the camera's state from:
// the handshakes call applyInit right after it has arrived, before the frames
// are asked for.
class UsbHandshake
{
public:
    UsbHandshake() = delete;

    // How long the camera has to answer the init command.
    static constexpr int InitReplyWaitMs = 400;

    // Outcome of connect(); a failed step's number is the code the live page
    // reports the failure with.
    enum Result {
        Connected = 0,
        OpenFailed = 1,         // nothing stays open
        MenuHideFailed = 2,     // the link is open: close() it
        InitFailed = 3,         // the init command failed or no init record arrived; open
        FrameRequestFailed = 4, // open
    };

    // Opens the index-th camera of type, tells it the control mode
    // (menu-hide flag), asks for its state and, once applyInit has run, for
    // the first frame. Stops at the first step that fails.
    static Result connect(UsbControl &usb, int type, int index, int menuHideFlag,
                          const std::function<void()> &applyInit);

    // Hands the camera back to the PC after reverse control: stops the
    // frames, shows the camera's menus hidden again (flag 1) and asks for its
    // state anew; when the init record arrives, applyInit runs and the
    // frames start again. False only when the init command could not be
    // written (nothing more is sent then).
    static bool resumeProjection(UsbControl &usb, const std::function<void()> &applyInit);

    // Detaches the parser, lets the reader settle and closes the device.
    static void close(UsbControl &usb);
};
