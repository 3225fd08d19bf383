#pragma once

#include "plugincommon_global.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <tuple>

class AnalysisWindowBase;
class GraphicsView;
class ImageAlgoHandle;
class ImageInfoRecord;
class ToolPanelController;
class UndoStack;
class QWidget;

// The image-mode side of an analysis window: which of the four pictures the
// view shows (the image-mode menu, its entry focus and its undo), the
// picture-in-picture frame with the inset that follows it, the fusion value,
// and the picture composed from the worker's thermal picture for the view
// (sendDisplayImg). Every family window owns one and hands its slots of the
// same names over to it; what differs between the families is in Policy.
//
// The window keeps the values it saves and reports (the inset, the fusion
// value, the record's image mode); the switch reads and writes them through
// the pointers in Parts, which must outlive it. A change that alters the
// picture asks for a new one through Parts::requestRender (empty: the window
// recomposes on its own, see recomposeIfChanged). GUI thread only.
class PLUGINCOMMON_EXPORT ImageModeSwitch : public QObject
{
    Q_OBJECT

public:
    static constexpr int PipMode = 3;   // the mode that shows the frame in every family

    struct Policy
    {
        // Object names of the menu entries of modes 0 to 3; a mode outside
        // gets otherEntry, and an empty otherEntry focuses no entry.
        std::array<QString, 4> entries{{QStringLiteral("imageHot"), QStringLiteral("imageWhite"),
                                        QStringLiteral("imageFuse"), QStringLiteral("imagePip")}};
        QString otherEntry;
        // The composer's mode (ImageComposer::ImageMode) of modes 0 to 3; a
        // mode outside is composed as thermal.
        std::array<int, 4> composerModes{{0, 1, 2, 3}};
        // The size of the composed picture; empty: the thermal picture's own.
        QSize viewSize = QSize(640, 480);
        // Every picture sent is exactly viewSize, a smaller one centred on
        // black; an empty picture is not sent.
        bool padToView = false;
        // The frame set in the modes without the frame (and the inset that
        // follows it); null: the frame given.
        QRectF frameOutsidePip;
        // The lowest mode in which the fusion box is enabled and the slider
        // shown (3: picture-in-picture only).
        int fusionControlsFrom = PipMode;
        // initPipState leaves everything as it is for a mode outside 0 to 3
        // (otherwise the frame is hidden as in the thermal mode).
        bool initIgnoresOtherModes = false;
        // Which changes ask for a new picture: the entry focus, a moved
        // frame, and an inset the undo stack put back (a mode chosen or put
        // back, and a new fusion value, always do).
        bool focusRenders = false;
        bool insetRenders = true;
        bool restoredInsetRenders = true;
        // The frame and the fusion value are also stored in the record's
        // image-model info as they change.
        bool modelInRecord = false;
        // The fusion value is held within 0 to 1.
        bool clampsFusion = false;
    };

    // The window's widgets and state; none owned.
    struct Parts
    {
        Parts() = default;
        Parts(AnalysisWindowBase *window, GraphicsView *view, ImageInfoRecord *record, ToolPanelController *panel,
              UndoStack *undo, QRect *inset)
            : window(window), view(view), record(record), panel(panel), undo(undo), inset(inset)
        {
        }

        AnalysisWindowBase *window = nullptr;   // emits the entry focus and the picture
        GraphicsView *view = nullptr;           // the frame lives here
        ImageInfoRecord *record = nullptr;      // its image mode is the window's
        ToolPanelController *panel = nullptr;   // optional: drawing is left before each change
        UndoStack *undo = nullptr;              // optional: records the mode chosen, puts it back
        QRect *inset = nullptr;                 // the picture-in-picture inset in view pixels
        // The fusion value: a weight of the thermal picture (0 to 1), or a
        // whole percent; exactly one is given.
        float *transparency = nullptr;
        int *percent = nullptr;
        const QImage *visible = nullptr;        // optional: the file's visible picture
        const ImageAlgoHandle *handle = nullptr; // optional: the image-algorithm handle
        const bool *t20Camera = nullptr;        // optional: the thermal picture is enlarged first
        QWidget *fusionBox = nullptr;           // optional: enabled with the fusion controls
        QWidget *slider = nullptr;              // optional: shown with them, else hidden
        std::function<void()> requestRender;    // see the class comment
        std::function<void()> sliderShown;      // optional: after the slider is shown
        std::function<QPoint()> alignment;      // optional: offsets the composed picture depends on
    };

    ImageModeSwitch(const Policy &policy, const Parts &parts, QObject *parent = nullptr);
    ~ImageModeSwitch() override;

    const Policy &policy() const { return m_policy; }

    // The menu entry of a mode (Policy::entries, otherEntry), and the
    // composer's mode of it.
    static QString entryName(const Policy &policy, int mode);
    QString entryName(int mode) const { return entryName(m_policy, mode); }
    static int composerMode(const Policy &policy, int mode);

    // The image-mode menu: drawing left, the mode before recorded for undo,
    // the mode stored, the frame and fusion controls shown for it, a new
    // picture asked for.
    void menuClicked(int mode);
    // Focuses the mode's menu entry and stores the mode (nothing recorded).
    void setFocus(int mode);
    // Shows the frame in mode 3 and hides it in 0 to 2, with the fusion
    // controls (Policy::fusionControlsFrom); any other mode changes nothing.
    void changePipState(int mode);
    // Puts a stored frame in place (Policy::frameOutsidePip outside mode 3)
    // with its inset, then as changePipState.
    void initPipState(int mode, const QRectF &frame);
    // The inset 4 pixels inside the frame the view reports.
    void pipGeoUpdate(const QRectF &frame);
    // The fusion box or slider in percent: drawing left, the value stored,
    // a new picture asked for.
    void setFusion(double percent);
    // The weight of the thermal picture in the picture-in-picture inset.
    float transparency() const;

    // The picture for the view from the worker's picture in the current
    // mode, frame and fusion value.
    QImage compose(const QImage &thermal) const;
    // Composes, sends (sendDisplayImg, see Policy::padToView) and returns
    // the picture, and remembers what it was composed from.
    QImage display(const QImage &thermal);
    // Composes the last picture again when anything it was composed from
    // besides the worker's picture changed since (for a window whose worker
    // sends a picture only when its own inputs change).
    void recomposeIfChanged();
    // Composes the last picture again now, whatever changed (nothing before
    // the first picture): for what the composition reads that no key
    // holds, such as the alignment the library's handle has just committed.
    void recompose();
    // The picture display composed last (null before the first).
    QImage lastPicture() const { return m_shown; }
    // How often compose made the aligned visible picture, and the thermal
    // picture in the view, anew rather than taking the one kept.
    int alignedVisibleMade() const { return m_alignedMade; }
    int thermalInViewMade() const { return m_thermalMade; }

private:
    // What a picture is composed from besides the worker's picture: mode,
    // inset, fusion value, T20 layout, alignment, visible picture, size.
    using CompositionKey = std::tuple<int, QRect, float, bool, QPoint, qint64, QSize>;
    CompositionKey compositionKey() const;
    // What the aligned visible picture in the view is made from
    // (ImageComposer::alignedVisibleInView): the handle and the library's
    // number for its alignment, the visible picture, the thermal picture's
    // size and format, the T20 layout and the view.
    using AlignedKey = std::tuple<const void *, quint64, qint64, QSize, int, bool, QSize>;
    // What the thermal picture in the view is made from
    // (ImageComposer::thermalInView): the worker's picture, whether it is
    // enlarged (T20 layout in mode 3) and the view.
    using ThermalKey = std::tuple<qint64, bool, QSize>;
    template <class Key>
    struct Kept
    {
        Key key;
        QImage picture;
    };
    void leaveDrawing();
    void render();
    void imageModeRestored(int mode);
    void insetRestored(const QRect &inset);

    Policy m_policy;
    Parts m_parts;
    QImage m_thermal;             // the worker's last picture
    QImage m_shown;               // what display composed from it
    CompositionKey m_composedKey;
    // Modes 1 and 3: the aligned visible picture of the last composition,
    // which a new worker picture of the same size does not change; modes 0
    // and 3: the thermal picture in the view, for a composition again from
    // the same worker picture (a frame moved, a fusion value).
    mutable std::optional<Kept<AlignedKey>> m_aligned;
    mutable std::optional<Kept<ThermalKey>> m_thermalInView;
    mutable int m_alignedMade = 0;
    mutable int m_thermalMade = 0;
};
