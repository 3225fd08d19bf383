#pragma once

// The rows of the camera models that no analysis window opens (their files
// are listed and read, their pictures shown by their own renderer). The
// window families' models are in their folders (plugins/<family>/).

#include "kivcatalogue.h"

// Type 5 reaches the PC as files only; its pictures are shown at 640 x 480.
inline constexpr KivCatalogue::DeviceInfo kOtherModels[] = {
    [] {
        using namespace KivCatalogue;
        DeviceInfo m;
        m.type = 5;
        m.fileName = "KivPellam";
        m.displayName = "KivPellam";
        m.infrared(640, 512);
        m.visible(640, 480);
        m.scene(640, 480);
        m.family = nullptr;
        m.reader = FileReader::AdbJpeg;
        m.layout = FileLayout::Trailer;
        m.bar = kNoBar;
        m.card = kAdbCard;
        m.alignRect = nullptr;
        m.alignDefault = false;
        m.superResolution = false;
        m.upperCaseJpg = false;
        m.usbLiveAnalysis = false;
        m.usb.link = KivLiveLink::Adb;
        m.usb.vendor = KivVendor::None;
        m.usb.product = 0;
        m.usb.diskProduct = "Prod_KivPellam";
        m.usb.liveEventOnlyWhenConnectable = false;
        m.usb.diskHotplug = false;
        m.usb.diskPlaceholder = true;
        m.usb.adbModel = "KivPellam";
        m.report = kNoReportRows;
        m.recordings = kPhotosOnly;
        m.analysis = kOwnRendererPhotos;
        return m;
    }(),
};
