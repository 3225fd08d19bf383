#pragma once

// The Ressik family's camera models: their rows of the device catalogue
// (kivcatalogue.h, which says what each field means). The catalogue's
// library gathers these rows from every family the program is built with;
// nothing else includes this header. Every row names this family.

#include <kivcatalogue.h>

inline constexpr KivCatalogue::DeviceInfo kRessikModels[] = {
    [] {
        using namespace KivCatalogue;
        DeviceInfo m;
        m.type = 0;
        m.fileName = "KivEmskar";
        m.displayName = "KivEmskar";
        m.infrared(320, 240);
        m.visible(640, 480);
        m.scene(640, 480);
        m.family = "Ressik";
        m.reader = FileReader::RessikJpeg;
        m.layout = FileLayout::Trailer;
        m.bar = kBar400;
        m.card = kDcimQrCard;
        m.alignRect = nullptr;
        m.alignDefault = false;
        m.superResolution = false;
        m.upperCaseJpg = false;
        m.usbLiveAnalysis = false;
        m.usb.link = KivLiveLink::VideoClass;
        m.usb.vendor = KivVendor::A;
        m.usb.product = 0x0001;
        m.usb.diskProduct = "Prod_KivEmskar";
        m.usb.liveEventOnlyWhenConnectable = false;
        m.usb.diskHotplug = true;
        m.usb.diskPlaceholder = false;
        m.report = kNoReportRows;
        m.recordings = kPhotosOnly;
        m.analysis = kRawFramePhotos;
        return m;
    }(),
    [] {
        using namespace KivCatalogue;
        DeviceInfo m;
        m.type = 1;
        m.fileName = "KivEldrin";
        m.displayName = "KivEldrin";
        m.infrared(256, 192);
        m.visible(640, 480);
        m.scene(640, 480);
        m.family = "Ressik";
        m.reader = FileReader::RessikJpeg;
        m.layout = FileLayout::Trailer;
        m.bar = kBar550;
        m.card = kDcimQrCard;
        m.alignRect = nullptr;
        m.alignDefault = false;
        m.superResolution = false;
        m.upperCaseJpg = false;
        m.usbLiveAnalysis = false;
        m.usb.link = KivLiveLink::VideoClass;
        m.usb.vendor = KivVendor::A;
        m.usb.product = 0x0002;
        m.usb.diskProduct = "Prod_KivEldrin";
        m.usb.liveEventOnlyWhenConnectable = false;
        m.usb.diskHotplug = true;
        m.usb.diskPlaceholder = false;
        m.report = kAmbientRows;
        m.recordings = kPhotosOnly;
        m.analysis = kRawFramePhotos;
        return m;
    }(),
};
