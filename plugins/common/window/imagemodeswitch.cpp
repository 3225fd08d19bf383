/*
 * Applies a chosen mode, frame or fusion value and builds the picture the window shows for it. The
 * setters write state that lives in the window or its record and then may call render, which only
 * asks for a picture; composing happens when display receives a thermal picture. display keeps
 * that picture with a key of its other inputs, so recomposeIfChanged can tell whether composing
 * again is needed. compose keeps two intermediate pictures under keys of their own, so a moved
 * frame or a new fusion value reuses both.
 */
#include "imagemodeswitch.h"

#include "analysiswindowbase.h"
#include "imagealgohandle.h"
#include "imagecomposer.h"
#include "imageinforecord.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

#include <graphicsview.h>
#include <pictureinpicture.h>

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

bool isKnownMode(int mode)
{
    return mode >= 0 && mode <= ImageModeSwitch::PipMode;
}

} // namespace

ImageModeSwitch::ImageModeSwitch(const Policy &policy, const Parts &parts, QObject *parent)
    : QObject(parent)
    , m_policy(policy)
    , m_parts(parts)
{
    Q_ASSERT(m_parts.window && m_parts.record && m_parts.inset);
    // Without a transparency pointer, percent is dereferenced unchecked, so exactly one of the two
    // must be set.
    Q_ASSERT(bool(m_parts.transparency) != bool(m_parts.percent));
    if (m_parts.undo) {
        connect(m_parts.undo, &UndoStack::imageModeRestored, this, &ImageModeSwitch::imageModeRestored);
        connect(m_parts.undo, &UndoStack::pipInsetRestored, this, &ImageModeSwitch::insetRestored);
    }
}

ImageModeSwitch::~ImageModeSwitch() = default;

QString ImageModeSwitch::entryName(const Policy &policy, int mode)
{
    return isKnownMode(mode) ? policy.entries[size_t(mode)] : policy.otherEntry;
}

int ImageModeSwitch::composerMode(const Policy &policy, int mode)
{
    return isKnownMode(mode) ? policy.composerModes[size_t(mode)] : int(ImageComposer::ThermalMode);
}

void ImageModeSwitch::leaveDrawing()
{
    if (m_parts.panel)
        m_parts.panel->leaveDrawing(true);
}

void ImageModeSwitch::render()
{
    if (m_parts.requestRender)
        m_parts.requestRender();
}

void ImageModeSwitch::menuClicked(int mode)
{
    leaveDrawing();
    // the entry holds the mode before the change
    if (m_parts.undo)
        m_parts.undo->record(UndoStack::ImageModel, {QString::number(m_parts.record->getImageMode())});
    // compose takes the mode from the record, so it has to be stored before render asks for a
    // picture.
    m_parts.record->setImageMode(mode);
    changePipState(mode);
    render();
}

void ImageModeSwitch::setFocus(int mode)
{
    const QString entry = entryName(mode);
    if (!entry.isEmpty())
        emit m_parts.window->mainMenuImageSetFocus(entry);
    m_parts.record->setImageMode(mode);
    if (m_policy.focusRenders)
        render();
}

void ImageModeSwitch::changePipState(int mode)
{
    if (!isKnownMode(mode))
        return;
    if (mode == PipMode)
        m_parts.view->pip().show();
    else
        m_parts.view->pip().hide();
    // With fusionControlsFrom at 2, modes 2 and 3 get the controls; at the default 3, only
    // picture-in-picture does.
    const bool controls = mode >= m_policy.fusionControlsFrom;
    if (m_parts.fusionBox)
        m_parts.fusionBox->setEnabled(controls);
    if (!m_parts.slider)
        return;
    if (!controls) {
        m_parts.slider->hide();
        return;
    }
    m_parts.slider->show();
    m_parts.slider->raise();
    if (m_parts.sliderShown)
        m_parts.sliderShown();
}

void ImageModeSwitch::initPipState(int mode, const QRectF &frame)
{
    if (!isKnownMode(mode) && m_policy.initIgnoresOtherModes)
        return;
    // QRectF::isNull needs both width and height to be zero. The inset is derived from this same
    // rectangle below, so the two agree even while the frame is hidden.
    const QRectF used = mode == PipMode || m_policy.frameOutsidePip.isNull() ? frame : m_policy.frameOutsidePip;
    m_parts.view->pip().setRect(used);
    pipGeoUpdate(used);
    if (isKnownMode(mode)) {
        changePipState(mode);
        return;
    }
    // an unknown mode shows the thermal picture: no frame, no slider
    m_parts.view->pip().hide();
    if (m_parts.slider)
        m_parts.slider->hide();
}

void ImageModeSwitch::pipGeoUpdate(const QRectF &frame)
{
    *m_parts.inset = ImageComposer::insetFromFrame(frame);
    if (m_policy.modelInRecord) {
        ImageModelInfo model = m_parts.record->getImageModelInfo();
        // The record gets the frame itself in whole pixels, not the inset: a left edge at 10.6 is
        // stored as 11. The info is copied, changed and put back so that its other fields survive.
        model.pipRect = frame.toRect();
        m_parts.record->setImageModelInfo(model);
    }
    if (m_policy.insetRenders)
        render();
}

void ImageModeSwitch::setFusion(double percent)
{
    leaveDrawing();
    // For 130 percent the weight is 1.3, or 1 with clampsFusion. The integer form drops the
    // fraction and does not clamp, so 49.9 becomes 49.
    if (m_parts.transparency) {
        const float weight = float(percent / 100.0);
        *m_parts.transparency = m_policy.clampsFusion ? std::clamp(weight, 0.0f, 1.0f) : weight;
    } else {
        *m_parts.percent = int(percent);
    }
    if (m_policy.modelInRecord) {
        ImageModelInfo model = m_parts.record->getImageModelInfo();
        // Read back through transparency(), so the record holds the value after clamping or
        // truncation: 49.9 kept as a whole percent gives 0.49.
        model.fusionTransparency = transparency();
        m_parts.record->setImageModelInfo(model);
    }
    // a value the file's save writes: the window asks before dropping it
    m_parts.window->markEdited();
    render();
}

float ImageModeSwitch::transparency() const
{
    // whole percents divided in double and then narrowed give the same
    // float as a float division would
    return m_parts.transparency ? *m_parts.transparency : float(*m_parts.percent / 100.0);
}

QImage ImageModeSwitch::compose(const QImage &thermal) const
{
    ImageComposer::Input input;
    input.mode = composerMode(m_policy, m_parts.record->getImageMode());
    input.thermal = thermal;
    if (m_parts.visible)
        input.visible = *m_parts.visible;
    input.handle = m_parts.handle ? m_parts.handle->get() : nullptr;
    input.t20Camera = m_parts.t20Camera && *m_parts.t20Camera;
    input.inset = *m_parts.inset;
    input.transparency = transparency();
    const QSize size = m_policy.viewSize.isEmpty() ? thermal.size() : m_policy.viewSize;
    if (input.mode == ImageComposer::VisibleMode || input.mode == ImageComposer::PipMode) {
        // The alignment can change behind an unchanged handle pointer, so its serial is part of
        // the key. Any further input alignedVisibleInView comes to depend on must be added here,
        // or a stale picture is reused.
        const AlignedKey key(input.handle, m_parts.handle ? m_parts.handle->alignSerial() : 0,
                             input.visible.cacheKey(), thermal.size(), int(thermal.format()), input.t20Camera,
                             size);
        if (!m_aligned || m_aligned->key != key) {
            m_aligned = Kept<AlignedKey>{key, ImageComposer::alignedVisibleInView(input, size)};
            ++m_alignedMade;
        }
        input.alignedInView = m_aligned->picture;
    }
    if (input.mode == ImageComposer::ThermalMode || input.mode == ImageComposer::PipMode) {
        // The flag is false in thermal mode whatever the camera. Without a T20 camera, thermal and
        // picture-in-picture therefore share the kept picture; with one, switching between them
        // makes it anew.
        const ThermalKey key(thermal.cacheKey(), input.mode == ImageComposer::PipMode && input.t20Camera, size);
        if (!m_thermalInView || m_thermalInView->key != key) {
            m_thermalInView = Kept<ThermalKey>{key, ImageComposer::thermalInView(input, size)};
            ++m_thermalMade;
        }
        input.thermalInView = m_thermalInView->picture;
    }
    QImage picture = ImageComposer::compose(input, size);
    if (m_policy.padToView && !picture.isNull() && picture.size() != size) {
        // the view always gets the whole size: the picture centred on black
        QImage canvas(size, QImage::Format_RGB888);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        // A 480 x 480 picture in a 640 x 480 view lands at (80, 0). One larger than the view gets
        // negative offsets and is cropped around its centre.
        painter.drawImage((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2, picture);
        // Ended before the assignment, because copying a QImage that is still being painted on
        // makes a deep copy.
        painter.end();
        picture = canvas;
    }
    return picture;
}

QImage ImageModeSwitch::display(const QImage &thermal)
{
    m_thermal = thermal;
    // Taken before the picture is sent, so a handler that calls recomposeIfChanged during
    // sendDisplayImg finds the keys equal and does not compose again.
    m_composedKey = compositionKey();
    const QImage picture = compose(thermal);
    m_shown = picture;
    if (!m_policy.padToView || !picture.isNull())
        emit m_parts.window->sendDisplayImg(picture);
    // the visible mode of a file without a visible picture shows black: say why
    m_parts.window->showNoVisibleNote(m_parts.visible && m_parts.visible->isNull()
                                      && composerMode(m_policy, m_parts.record->getImageMode())
                                          == ImageComposer::VisibleMode);
    return picture;
}

void ImageModeSwitch::recomposeIfChanged()
{
    if (!m_thermal.isNull() && compositionKey() != m_composedKey)
        display(m_thermal);
}

void ImageModeSwitch::recompose()
{
    if (!m_thermal.isNull())
        display(m_thermal);
}

ImageModeSwitch::CompositionKey ImageModeSwitch::compositionKey() const
{
    return CompositionKey(m_parts.record->getImageMode(), *m_parts.inset, transparency(),
                          m_parts.t20Camera && *m_parts.t20Camera,
                          m_parts.alignment ? m_parts.alignment() : QPoint(),
                          m_parts.visible ? m_parts.visible->cacheKey() : 0, m_policy.viewSize);
}

void ImageModeSwitch::imageModeRestored(int mode)
{
    // setFocus stores the mode without an undo entry, unlike menuClicked, so putting a mode back
    // does not record another change.
    setFocus(mode);
    changePipState(mode);
    // a focus that renders has asked already
    if (!m_policy.focusRenders)
        render();
}

void ImageModeSwitch::insetRestored(const QRect &inset)
{
    *m_parts.inset = inset;
    if (m_policy.restoredInsetRenders)
        render();
}
