/*
 * Builds a compile-time table of three camera models, one DeviceInfo per row. Each row is a lambda
 * called on the spot: it fills a fresh DeviceInfo field by field and returns it as the array
 * element. The rows share no state, so a change in one leaves the others alone. A field that a row
 * does not assign keeps the value DeviceInfo gives it on construction.
 */
#pragma once

// The Tavelo family's camera models: their rows of the device catalogue
// (kivcatalogue.h, which says what each field means). The catalogue's
// library gathers these rows from every family the program is built with;
// nothing else includes this header. Every row names this family.

#include <kivcatalogue.h>

// Rows are told apart by type, not by position: index 2 holds type 8, so a type cannot serve as an
// index here. As the array is constexpr, whatever a row calls must be usable in a constant
// expression, or the build fails.
inline constexpr KivCatalogue::DeviceInfo kTaveloModels[] = {
    [] {
        using namespace KivCatalogue;
        DeviceInfo m;
        m.type = 3;
        m.fileName = "KivVorlen";
        m.displayName = "KivVorlen";
        m.infrared(320, 240);
        m.visible(640, 480);
        m.scene(640, 480);
        m.family = "Tavelo";
        m.reader = FileReader::RadiometricJpeg;
        m.layout = FileLayout::Trailer;
        m.bar = kBar400;
        m.card = kDcimQrCard;
        m.alignRect = "[117,78,434,326]";
        m.alignDefault = true;
        m.superResolution = false;
        m.upperCaseJpg = false;
        m.usbLiveAnalysis = true;
        m.live.rescanAtOnceOnRemoval = true;
        m.live.controlStopOnClose = true;
        m.live.environmentInputs = false;
        m.live.keepsZoom = true;
        // The 400 alarm call is paired with kBar400 above, as the 550 call is with kBar550 in the
        // other two rows.
        m.live.alarmsUpTo400();
        m.usb.link = KivLiveLink::UsbBulk;
        m.usb.vendor = KivVendor::A;
        // The product number does not follow from type: type 3 has 0x0004 and type 4 has 0x0005,
        // while type 8 has 0x0008.
        m.usb.product = 0x0004;
        m.usb.diskProduct = "Prod_KivVorlen";
        m.usb.liveEventOnlyWhenConnectable = true;
        m.usb.diskHotplug = true;
        m.usb.diskPlaceholder = false;
        m.report = kNoReportRows;
        m.recordings = kAviAndVoice;
        m.analysis = kRawFramePhotos;
        return m;
    }(),
    [] {
        using namespace KivCatalogue;
        DeviceInfo m;
        m.type = 4;
        m.fileName = "KivVestro";
        m.displayName = "KivVestro";
        m.infrared(256, 192);
        m.visible(640, 480);
        m.scene(640, 480);
        m.family = "Tavelo";
        m.reader = FileReader::RadiometricJpeg;
        m.layout = FileLayout::Trailer;
        m.bar = kBar550;
        m.card = kDcimQrCard;
        m.alignRect = "[99,46,444,336]";
        m.alignDefault = false;
        m.superResolution = false;
        m.upperCaseJpg = false;
        m.usbLiveAnalysis = true;
        m.live.rescanAtOnceOnRemoval = true;
        m.live.controlStopOnClose = true;
        m.live.keepsZoom = true;
        m.live.alarmsUpTo550();
        // Independent of the report rows: here the flag comes with kAmbientRows, while type 8 has
        // kWordAmbientRows and leaves the flag unassigned.
        m.live.headerStatesAmbient = true;
        m.usb.link = KivLiveLink::UsbBulk;
        m.usb.vendor = KivVendor::A;
        m.usb.product = 0x0005;
        m.usb.diskProduct = "Prod_KivVestro";
        m.usb.liveEventOnlyWhenConnectable = true;
        m.usb.diskHotplug = true;
        m.usb.diskPlaceholder = false;
        m.report = kAmbientRows;
        m.recordings = kAviAndVoice;
        m.analysis = kRawFramePhotos;
        return m;
    }(),
    [] {
        using namespace KivCatalogue;
        DeviceInfo m;
        m.type = 8;
        m.fileName = "KivTolvik";
        m.displayName = "KivTolvik";
        m.infrared(256, 192);
        m.visible(640, 480);
        m.scene(640, 480);
        m.family = "Tavelo";
        m.reader = FileReader::RadiometricJpeg;
        m.layout = FileLayout::Trailer;
        m.bar = kBar550;
        m.card = kDcimQrCard;
        m.alignRect = "[62,52,483,360]";
        m.alignDefault = false;
        m.superResolution = false;
        m.upperCaseJpg = false;
        m.usbLiveAnalysis = true;
        // In milliseconds, so 2.6 seconds; the other two rows keep DeviceInfo's own value.
        m.live.arrivalDelayMs = 2600;
        m.live.rescanAtOnceOnRemoval = true;
        m.live.controlStopOnClose = true;
        m.live.voiceNotes = false;
        m.live.kelvin = false;
        m.live.valueTextsAlways = true;
        m.live.keepsZoom = true;
        m.live.unitAfterConnect = true;
        m.live.alarmsUpTo550();
        m.live.alarmListInPhotos = true;
        m.usb.link = KivLiveLink::UsbBulk;
        m.usb.vendor = KivVendor::A;
        m.usb.product = 0x0008;
        m.usb.diskProduct = "Prod_KivTolvik";
        m.usb.liveEventOnlyWhenConnectable = true;
        m.usb.diskHotplug = true;
        m.usb.diskPlaceholder = false;
        m.report = kWordAmbientRows;
        m.recordings = kAviAndVoice;
        // The other two rows use kRawFramePhotos, so a change to that set does not reach this
        // model.
        m.analysis = kMeterPhotos;
        return m;
    }(),
};
