/*
 * A compile-time table with one row for each camera model, types 9 and 10. Each row is built by a
 * lambda that is called on the spot, since the fields are filled by assignment and the array is
 * constexpr; everything in a lambda has to be usable at compile time. A field that a row does not
 * assign keeps the default of DeviceInfo, so a new row needs to name only what differs from it.
 */
#pragma once

// The Fiskel family's camera models: their rows of the device catalogue
// (kivcatalogue.h, which says what each field means). The catalogue's
// library gathers these rows from every family the program is built with;
// nothing else includes this header. Every row names this family.
// Portrait cameras: their analysis scene is 240 x 320.

#include <kivcatalogue.h>

inline constexpr KivCatalogue::DeviceInfo kFiskelModels[] = {
    [] {
        using namespace KivCatalogue;
        DeviceInfo m;
        m.type = 9;
        m.fileName = "KivBelvo";
        m.displayName = "KivBelvo";
        m.infrared(120, 160);
        m.visible(240, 320);
        // Twice the infrared size in both directions: 2 x 120 = 240 and 2 x 160 = 320.
        m.scene(240, 320);
        // The same spelling as the key in registerFiskelAnalysisWindows() and the name
        // FiskelAlignment::open() passes on; keep the three in step.
        m.family = "Fiskel";
        m.reader = FileReader::FiskelJpeg;
        m.layout = FileLayout::FlagByteTrailer;
        m.bar = kBar550SecondRedHot;
        m.card = kDcimDisplayCard;
        m.alignRect = "[ 74, 82, 325, 429 ]";
        m.alignDefault = false;
        m.superResolution = true;
        m.upperCaseJpg = true;
        m.usbLiveAnalysis = true;
        m.live.fullTools = false;
        m.live.voiceNotes = false;
        m.live.alarmEveryFrames = 20;
        m.live.video = LiveVideo::Mp4;
        m.live.pipRect = PipRectCoding::OriginAndSize;
        m.usb.link = KivLiveLink::UsbBulk;
        m.usb.vendor = KivVendor::B;
        // Both rows have the same vendor, so the product number tells the models apart. It equals
        // the type in both: 0x0009 is 9 and 0x000A is 10.
        m.usb.product = 0x0009;
        m.usb.diskProduct = "Prod_KivBelvo";
        m.usb.liveEventOnlyWhenConnectable = false;
        m.usb.diskHotplug = true;
        m.usb.diskPlaceholder = false;
        m.report = kWordAmbientRows;
        m.recordings = kNotPictureVideos;
        m.analysis = kOwnRendererPhotos;
        return m;
    }(),
    [] {
        using namespace KivCatalogue;
        DeviceInfo m;
        m.type = 10;
        m.fileName = "KivBrenmo";
        m.displayName = "KivBrenmo";
        m.infrared(192, 256);
        m.visible(240, 320);
        // The same scene as the other model from a larger infrared picture, so the factor is 1.25
        // here: 240 / 192 and 320 / 256.
        m.scene(240, 320);
        m.family = "Fiskel";
        m.reader = FileReader::FiskelJpeg;
        m.layout = FileLayout::FlagByteTrailer;
        m.bar = kBar550SecondRedHot;
        m.card = kDcimDisplayCard;
        m.alignRect = "[ 57, 84, 354, 468 ]";
        m.alignDefault = true;
        m.superResolution = true;
        m.upperCaseJpg = true;
        m.usbLiveAnalysis = true;
        m.live.arrivalDelayMs = 3400;
        m.live.fullTools = false;
        m.live.voiceNotes = false;
        m.live.unitAfterConnect = true;
        m.live.heartbeat = true;
        m.live.alarmEveryFrames = 20;
        m.live.video = LiveVideo::Mp4;
        m.live.pipRect = PipRectCoding::OriginAndSize;
        m.live.i420Pictures = true;
        m.live.nextFrameDelayMs = 15;
        m.usb.link = KivLiveLink::UsbBulk;
        m.usb.vendor = KivVendor::B;
        m.usb.product = 0x000A;
        m.usb.diskProduct = "Prod_KivBrenmo";
        m.usb.liveEventOnlyWhenConnectable = false;
        m.usb.diskHotplug = true;
        m.usb.diskPlaceholder = false;
        m.report = kWordAmbientRows;
        m.recordings = kNotPictureVideos;
        m.analysis = kOwnRendererPhotos;
        return m;
    }(),
};
