#include "rtimagecommands.h"

#include "rtexchange.h"
#include "rtmenuimage.h"
#include "rtmenumark.h"
#include "rtstate.h"
#include "usbcontrol.h"

#include "graphicsview.h"
#include "kitclock.h"
#include "pictureinpicture.h"

#include <QPointer>
#include <QSignalBlocker>

RtImageCommands::RtImageCommands(const Widgets &widgets, QObject *parent)
    : QObject(parent)
    , m_w(widgets)
{
}

void RtImageCommands::delSendRtImgModelSignal(int modelIndx)
{
    m_w.view->setOptModel(GraphicsView::NormalModel);
    const bool kept = RtExchange::run(m_w.page, RtExchange::ImageModeWaitMs,
                                      [&] { m_w.usb->sendMenuFlag(Cmd::ImageModel, uchar(modelIndx)); });
    if (!kept) {
        const QSignalBlocker blocker(m_w.imageMenu);
        m_w.imageMenu->setImgModel(uchar(RtState::menuState().imageMode));
        return;
    }
    RtState::menuState().imageMode = modelIndx;
    RtState::imageModeState().imageMode = modelIndx;
    switch (modelIndx) {
    case 0:
    case 1:
        m_w.view->pip().hide();
        m_w.shutterButton->setEnabled(false);
        break;
    case 2:
        m_w.view->pip().hide();
        m_w.shutterButton->setEnabled(true);
        break;
    case 3:
        m_w.view->pip().show();
        m_w.shutterButton->setEnabled(false);
        break;
    default:
        break;
    }
}

void RtImageCommands::delSendRtMarkSignal(int flagIndex, bool isChecked)
{
    m_w.view->setOptModel(GraphicsView::NormalModel);
    const bool kept = RtExchange::run(m_w.page, RtExchange::ImageModeWaitMs,
                                      [&] { m_w.usb->sendMenuMarkFlag(uchar(flagIndex), qint8(isChecked)); });
    if (flagIndex < 0 || flagIndex > 3)
        return;
    quint8 &marks = RtState::menuState().markFlags;
    const quint8 bit = quint8(1u << flagIndex);
    if (kept) {
        marks = isChecked ? quint8(marks | bit) : quint8(marks & ~bit);
        return;
    }
    // Both the flag and the entry's check state go back to the stored one.
    const QSignalBlocker blocker(m_w.markMenu);
    m_w.markMenu->setCenterSingleFlag(uchar(flagIndex), marks & bit);
    m_w.markMenu->setMarkFlags(marks & 0x01, marks & 0x02, marks & 0x04, marks & 0x08);
}

void RtImageCommands::shutterClicked()
{
    m_w.view->setOptModel(GraphicsView::NormalModel);
    m_w.shutterButton->setEnabled(false);
    m_w.photoButton->setEnabled(false);
    QPointer<QWidget> shutter = m_w.shutterButton;
    QPointer<QWidget> photo = m_w.photoButton;
    KitClock::singleShot(ShutterLockMs, m_w.page, [shutter, photo] {
        if (shutter)
            shutter->setEnabled(true);
        if (photo)
            photo->setEnabled(true);
    });
    m_w.usb->sendShutter();
}
