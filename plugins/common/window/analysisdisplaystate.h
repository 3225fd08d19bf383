#pragma once

#include "analysiswindowpolicy.h"
#include "plugincommon_global.h"
#include "tempunits.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class AnalysisWorkerBase;
class ClickLabel;
class GraphicsView;
class ImageInfoRecord;
class MenuMarkBase;
class QDoubleSpinBox;
class QImage;
class QLabel;
struct ScaleStateRecord;
class ToolPanelController;

// What a loaded file shows in its window: the view's frame and markers, the
// emissivity box, the palette, the colour bar's scale state and the marks
// from the file's record; the readouts of a video (which holds no
// temperatures); the side panel's visible picture and the note over the
// view where the file holds none. It works on the window's tool panel (its
// view, colour bar and readouts) and the form's emissivity box and mark
// menu, handed over by attach once the window has made them (the window's
// members of the same names pass on here), and keeps the texts it shows
// current across a language change. GUI thread only.
class PLUGINCOMMON_EXPORT AnalysisDisplayState
{
    // the window's texts, under its name in the translations
    Q_DECLARE_TR_FUNCTIONS(AnalysisWindowBase)

public:
    // What the window tells it: the window's policy, whether the value-text
    // entry is off and disabled for the file shown, and what to do with an
    // emissivity restored from the file (the worker takes it).
    struct Window
    {
        AnalysisWindowPolicy policy;
        std::function<bool()> valueTextLocked;
        std::function<void(float)> emissivityRestored;
    };
    explicit AnalysisDisplayState(Window window);

    // The panel, and the form's emissivity box and mark menu (either may be
    // null), once the window has made them; every step but the texts and the
    // visible picture needs them.
    void attach(ToolPanelController *panel, QDoubleSpinBox *emissivityBox, MenuMarkBase *markMenu);

    // The unit of the settings, now used by the view and the panel (rows,
    // differences, profile, readouts); returned for the family's own use.
    sw_temp_units refreshTempUnit();
    // Before a file is read: the view's zoom and tools reset and its frame
    // size set for devType.
    void resetView(int devType);
    // After a file is read: the view's markers at the record's extremes,
    // the worker's frame for the view's readings, normal mode.
    void showLoadedFrame(const ImageInfoRecord &record, AnalysisWorkerBase *worker);

    // The emissivity box shows value; its handler is not run (the box shows
    // two decimals, the worker keeps the file's own value).
    void showEmissivity(double value);
    // The file's emissivity back: the box, the record and the worker.
    void restoreEmissivity(float emissivity);
    // The palette menu's focus and the colour bar's strip.
    void applyPalette(int colorIndex);
    // The scale menu's focus on the record's scale mode and the colour bar
    // in the stored state for devType (palette 0, the bar's own layout);
    // withUnit: the bar takes the panel's unit first. See the window
    // policy's scaleBarShowsRecordExtremes.
    void applyScaleState(const ImageInfoRecord &record, const ScaleStateRecord &scale, int devType, bool withUnit);
    // The stored scale state a record without one stands for: its scale
    // mode, the given seeks and its extremes as the range.
    static ScaleStateRecord scaleOfRecord(const ImageInfoRecord &record, float seekMax, float seekMin);
    // The mark menu's entries and the view's markers from the record (see
    // the window policy's markMenuKeepsValueText and the window's
    // valueTextLocked).
    void applyMarks(const ImageInfoRecord &record);
    // Emissivity, palette, scale and marks, in this order.
    void applyDisplayState(const ImageInfoRecord &record, const ScaleStateRecord &scale, int devType, bool withUnit);

    // A video's frame readouts: a video holds no temperatures, so each shows
    // "--" and its tool tip says where temperatures are found.
    void showVideoReadouts();
    void tellVideoReadouts();
    // Runs the form's retranslation and keeps the readouts, which hold the
    // file's values rather than the form's texts.
    void retranslateKeepingReadouts(const std::function<void()> &retranslateForm);

    // The side panel's visible picture of the file; a file without one says
    // so in its place (and again after a language change).
    void showVisiblePicture(ClickLabel *label, const QImage &visible);
    static QString noVisiblePictureText();
    // The note over the view that the file holds no visible picture, shown
    // while the visible image mode would show only black in its place.
    void showNoVisibleNote(bool shown);
    static QString noVisibleModeText();

    // After a language change: the texts shown in place of a video's
    // readouts and of a missing visible picture.
    void retranslate();

private:
    GraphicsView *shownView() const;

    Window m_window;
    ToolPanelController *m_panel = nullptr;
    QDoubleSpinBox *m_emissivityBox = nullptr;
    MenuMarkBase *m_markMenu = nullptr;
    bool m_videoReadouts = false; // a video is shown: the readouts have no figures
    ClickLabel *m_visibleLabel = nullptr;   // see showVisiblePicture
    bool m_noVisiblePicture = false;
    QLabel *m_noVisibleNote = nullptr;      // see showNoVisibleNote
};
