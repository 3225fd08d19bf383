#pragma once

// The Lorvan family's camera models: their rows of the device catalogue
// (kivcatalogue.h, which says what each field means). The catalogue's
// library gathers these rows from every family the program is built with;
// nothing else includes this header. Every row names this family.
// A portrait camera: its analysis scene is 240 x 320, and it stores a
// visible picture of that size.

#include <kivcatalogue.h>

inline constexpr KivCatalogue::DeviceInfo kLorvanModels[] = {
    [] {
        using namespace KivCatalogue;
        DeviceInfo m;
        m.type = 7;
        m.fileName = "KivLorvan";
        m.displayName = "KivLorvan";
        m.infrared(120, 160);
        m.visible(240, 320);
        m.scene(240, 320);
        m.family = "Lorvan";
        m.reader = FileReader::LorvanJson;
        m.layout = FileLayout::JsonTail;
        m.bar = kBar550;
        m.card = kDcimCard;
        m.alignRect = "[74, 82, 325, 429]";
        m.alignDefault = true;
        m.superResolution = true;
        m.upperCaseJpg = false;
        m.usbLiveAnalysis = false;
        m.usb.link = KivLiveLink::None;
        m.usb.vendor = KivVendor::None;
        m.usb.product = 0;
        m.usb.diskProduct = "Prod_KivLorvan";
        m.usb.liveEventOnlyWhenConnectable = false;
        m.usb.diskHotplug = false;
        m.usb.diskPlaceholder = true;
        m.report = kNoReportRows;
        m.recordings = kPhotosOnly;
        m.analysis = kOwnRendererPhotos;
        return m;
    }(),
};
