#pragma once

// The Obrano family's camera models: their rows of the device catalogue
// (kivcatalogue.h, which says what each field means). The catalogue's
// library gathers these rows from every family the program is built with;
// nothing else includes this header. Every row names this family.

#include <kivcatalogue.h>

inline constexpr KivCatalogue::DeviceInfo kObranoModels[] = {
    [] {
        using namespace KivCatalogue;
        DeviceInfo m;
        m.type = 2;
        m.fileName = "KivHarnok";
        m.displayName = "KivHarnok";
        m.infrared(384, 288);
        m.visible(640, 480);
        m.scene(640, 480);
        m.family = "Obrano";
        m.reader = FileReader::ObranoBmp;
        m.layout = FileLayout::BmpTail;
        m.bar = kBar650;
        m.card = kSavepixQrCard;
        m.alignRect = "[46, 62, 510, 387]";
        m.alignDefault = true;
        m.superResolution = false;
        m.upperCaseJpg = false;
        m.usbLiveAnalysis = false;
        m.live.rotatedVideo = true;
        m.usb.link = KivLiveLink::VideoClass;
        m.usb.vendor = KivVendor::A;
        m.usb.product = 0x0003;
        m.usb.diskProduct = "Prod_KIVHarnok";
        m.usb.liveEventOnlyWhenConnectable = false;
        m.usb.diskHotplug = true;
        m.usb.diskPlaceholder = false;
        m.report = kNoReportRows;
        m.recordings = kPhotosOnly;
        m.analysis = kGreyFramePhotos;
        return m;
    }(),
};
