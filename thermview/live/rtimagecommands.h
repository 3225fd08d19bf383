#pragma once

#include <QObject>

class GraphicsView;
class QWidget;
class RtMenuImage;
class RtMenuMark;
class UsbControl;

// The live page's image-mode and marker commands and the shutter button.
// Image mode and markers are kept or put back by the camera's reply
// (RtExchange); a refused marker puts back both the menu's flag and its
// entry's check state. GUI thread only.
class RtImageCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr int ShutterLockMs = 4000;

    struct Widgets
    {
        QWidget *page = nullptr;
        GraphicsView *view = nullptr;
        UsbControl *usb = nullptr;
        RtMenuImage *imageMenu = nullptr;
        RtMenuMark *markMenu = nullptr;
        QWidget *shutterButton = nullptr;
        QWidget *photoButton = nullptr;
    };

    explicit RtImageCommands(const Widgets &widgets, QObject *parent = nullptr);

public slots:
    // 0 thermal, 1 visible, 2 fusion, 3 picture-in-picture.
    void delSendRtImgModelSignal(int modelIndx);
    // 0 centre, 1 maximum, 2 minimum, 3 value texts.
    void delSendRtMarkSignal(int flagIndex, bool isChecked);
    // Shutter and photo buttons stay disabled for ShutterLockMs.
    void shutterClicked();

private:
    Widgets m_w;
};
