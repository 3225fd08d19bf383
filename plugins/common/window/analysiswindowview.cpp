// AnalysisWindowBase: the view, the colour bar, the readouts and the side
// panel of the frame, and the display state a file brings.

#include "analysiswindowbase.h"

#include "clicklabel.h"

#include "analysisworkerbase.h"
#include "cf.h"
#include "imageinforecord.h"
#include "kivdevtype.h"
#include "toolpanelcontroller.h"
#include "cu.h"
#include "funscale.h"
#include "funscalestate.h"
#include "graphicsview.h"
#include "menumarkbase.h"
#include "scalestaterecord.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

// Takes the panel's minimum and maximum widths as they stand now as the limits for fitSidePanel,
// which then overwrites them on the panel. A second call would therefore take fitted widths for
// the original ones.
void AnalysisWindowBase::keepSidePanelFitting(QWidget *panel, QScrollArea *scroll, int maxWidth)
{
    m_sidePanel = panel;
    m_sideScroll = scroll;
    m_sideLeastWidth = panel->minimumWidth();
    m_sideMostWidth = panel->maximumWidth();
    m_sideMaxWidth = maxWidth;
    // A caption and its value share a row: the value takes the width it
    // needs and the caption all the rest, rather than fixed shares that cut
    // a long caption beside a short value.
    for (QHBoxLayout *row : panel->findChildren<QHBoxLayout *>()) {
        // Only rows of exactly two widgets count; an item that is a spacer or a nested layout has
        // no widget, and its row keeps its stretches.
        if (row->count() != 2 || !row->itemAt(0)->widget() || !row->itemAt(1)->widget())
            continue;
        QWidget *caption = row->itemAt(0)->widget();
        if ((qobject_cast<QLabel *>(caption) || qobject_cast<QAbstractButton *>(caption)) && row->stretch(0) > 0
            && row->stretch(1) > 0) {
            row->setStretch(0, 1);
            row->setStretch(1, 0);
        }
    }
    fitSidePanel();
}

// Sets the panel's width from what its content needs now. It starts from the limits kept at the
// beginning, not from the last fitted width, so repeated calls can also make the panel narrower
// again.
void AnalysisWindowBase::fitSidePanel()
{
    if (!m_sidePanel || !m_sideScroll || !m_sideScroll->widget())
        return;
    // the content's preferred width: its rows may hold explicit minimum widths
    // below what their texts need
    const QWidget *content = m_sideScroll->widget();
    // The vertical scroll bar's width is counted even while the bar is hidden, so its appearing
    // does not cut the content.
    int need = qMax(content->minimumSizeHint().width(), content->sizeHint().width()) + 2 * m_sideScroll->frameWidth()
             + m_sideScroll->verticalScrollBar()->sizeHint().width();
    // the panel's own margins and whatever else its rows hold beside the area
    // (its heading)
    if (QLayout *layout = m_sidePanel->layout()) {
        const QMargins margins = layout->contentsMargins();
        need += margins.left() + margins.right();
        // Drops the layout's cached sizes, so that minimumSize() is worked out from the present
        // content.
        layout->invalidate();
        need = qMax(need, layout->minimumSize().width());
    }
    // With limits of 200 and 300, a need of 340 gives 300 and a need of 150 gives 200. The inner
    // qMax keeps the upper bound from falling below the lower one, which qBound requires.
    const int width = qBound(m_sideLeastWidth, need, qMax(m_sideLeastWidth, m_sideMaxWidth));
    m_sidePanel->setMinimumWidth(width);
    // The maximum must not stay below the new minimum: a panel fixed at 200 that needs 260 gets
    // 260 for both.
    m_sidePanel->setMaximumWidth(qMax(width, m_sideMostWidth));
}

// Finds the buttons by object name, so the form must be built first, and a name the form lacks is
// passed over. Call it once: a second call would connect each button again and run its slot twice
// per click.
void AnalysisWindowBase::connectHeadButtons()
{
    static const struct
    {
        const char *name;
        void (AnalysisWindowBase::*slot)();
    } buttons[] = {
        {"turnM", &AnalysisWindowBase::turnMClicked},     {"levelM", &AnalysisWindowBase::levelMClicked},
        {"returnM", &AnalysisWindowBase::returnMClicked}, {"recoverM", &AnalysisWindowBase::recoverMClicked},
        {"exportM", &AnalysisWindowBase::exportMClicked}, {"excelM", &AnalysisWindowBase::excelMClicked},
        {"saveM", &AnalysisWindowBase::saveMClicked},     {"toSaveM", &AnalysisWindowBase::toSaveMClicked},
        {"img3DBtn", &AnalysisWindowBase::img3dClicked},
    };
    for (const auto &entry : buttons) {
        if (auto *button = findChild<QAbstractButton *>(QLatin1String(entry.name)))
            connect(button, &QAbstractButton::clicked, this, entry.slot);
    }
}

// Null until the tool panel exists. Most callers below use the result unchecked, so they may run
// only after the panel is set up.
GraphicsView *AnalysisWindowBase::thermalViewOf() const
{
    return panel ? panel->parts().view : nullptr;
}

FunScale *AnalysisWindowBase::scaleBarOf() const
{
    return panel ? panel->parts().scaleBar : nullptr;
}

// Gives the unit of the program's settings to the view and the panel together, so that both show
// temperatures in the same one.
sw_temp_units AnalysisWindowBase::refreshTempUnit()
{
    const sw_temp_units unit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    thermalViewOf()->setTempUnitType(unit);
    panel->setTempUnit(unit);
    return unit;
}

void AnalysisWindowBase::resetView(int devType)
{
    GraphicsView *view = thermalViewOf();
    view->restoreView();
    view->clearAllTempTool();
    view->setIRSize(KivDevType(devType));
}

// The marker positions come from the record and the temperatures from the worker, so both must
// belong to the same file.
void AnalysisWindowBase::showLoadedFrame(const ImageInfoRecord &record, AnalysisWorkerBase *worker)
{
    GraphicsView *view = thermalViewOf();
    view->initMaxMinCenter(record.getMaxPosX(), record.getMaxPosY(), record.getMinPosX(), record.getMinPosY(),
                           record.getCenterPosX(), record.getCenterPosY());
    view->setTemperatureFrame(worker->temperatureFrame());
    view->setOptModel(GraphicsView::NormalModel);
}

void AnalysisWindowBase::showEmissivity(double value)
{
    if (!emissivityBox)
        return;
    // Without the blocker, setValue would emit valueChanged and a loaded value would pass for one
    // the user entered.
    const QSignalBlocker blocker(emissivityBox);
    emissivityBox->setValue(value);
}

// The box is set silently, so the new value has to be written to the record and announced here
// explicitly.
void AnalysisWindowBase::restoreEmissivity(float emissivity)
{
    showEmissivity(emissivity);
    panel->record()->setEmissivity(emissivity);
    emit mainUpdateEmissivity(emissivity);
}

// The panel's call only moves the menu's focus (and may store the index in the record); the colour
// bar has to be told separately.
void AnalysisWindowBase::applyPalette(int colorIndex)
{
    panel->colorMenuSetFocous(colorIndex);
    scaleBarOf()->displayColorScale(colorIndex);
}

// The menu's focus follows the record's mode while the bar follows scale, so the caller passes two
// that agree; scaleOfRecord builds such a pair from a record alone.
void AnalysisWindowBase::applyScaleState(const ImageInfoRecord &record, const ScaleStateRecord &scale, int devType,
                                         bool withUnit)
{
    FunScale *bar = scaleBarOf();
    panel->scaleMenuSetFocous(record.getScaleMode());
    FunScaleState state;
    state.colorIndex = 0;
    state.scaleIndex = scale.scaleIndex;
    state.seekMax = scale.seekMax;
    state.seekMin = scale.seekMin;
    state.imgMinTemp = scale.imgMinTemp;
    state.imgMaxTemp = scale.imgMaxTemp;
    if (withUnit)
        bar->setUn(panel->tempUnit());
    bar->RecordColorScale(KivDevType(devType), &state);
    if (m_policy.scaleBarShowsRecordExtremes)
        bar->displayColorMaxMin(record.getMaxTemp(), record.getMinTemp(), qint8(panel->tempUnit()));
}

// Mode and extremes are the record's own; only the beacons come from the caller.
ScaleStateRecord AnalysisWindowBase::scaleOfRecord(const ImageInfoRecord &record, float seekMax, float seekMin)
{
    ScaleStateRecord scale;
    scale.scaleIndex = record.getScaleMode();
    scale.seekMax = seekMax;
    scale.seekMin = seekMin;
    scale.imgMinTemp = record.getMinTemp();
    scale.imgMaxTemp = record.getMaxTemp();
    return scale;
}

void AnalysisWindowBase::applyMarks(const ImageInfoRecord &record)
{
    if (stateMarkMenu) {
        // The lock goes before the policy: when locked, the menu shows the value text off whatever
        // the record or the menu's present mark says.
        const bool locked = valueTextLocked();
        bool valueText = record.isShowValue();
        if (locked)
            valueText = false;
        else if (m_policy.markMenuKeepsValueText)
            valueText = stateMarkMenu->markFlag(MenuMarkBase::ValueTextMark);
        stateMarkMenu->setMarkFlags(record.isShowCenter(), record.isShowMax(), record.isShowMin(), valueText);
        if (locked)
            stateMarkMenu->disableValueText();
    }
    GraphicsView *view = thermalViewOf();
    // The view takes the record's own flags, also where the menu was given another value-text
    // state. The numbers are those of DisplayMenuHandlers: 0 centre, 1 maximum, 2 minimum, 3
    // value.
    view->setShowMarkFlag(3, record.isShowValue());
    view->setShowMarkFlag(2, record.isShowMin());
    view->setShowMarkFlag(1, record.isShowMax());
    view->setShowMarkFlag(0, record.isShowCenter());
}

// Applies a state without making an edit of it: the emissivity box stays silent and the menus only
// receive focus, so the undo stack gets no entry.
void AnalysisWindowBase::applyDisplayState(const ImageInfoRecord &record, const ScaleStateRecord &scale, int devType,
                                           bool withUnit)
{
    showEmissivity(record.getEmissivity());
    applyPalette(record.getColorIndex());
    applyScaleState(record, scale, devType, withUnit);
    applyMarks(record);
}

void AnalysisWindowBase::showVideoReadouts()
{
    m_videoReadouts = true;
    // a video carries no temperatures: its readouts have no value, which
    // shows as "--" in every unit
    panel->clearReadouts();
    tellVideoReadouts();
}

// Any of the three labels may be missing. The text is translated at the call, so calling again
// after a change of language renews it.
void AnalysisWindowBase::tellVideoReadouts()
{
    const ToolPanelController::Parts &parts = panel->parts();
    for (QLabel *label : {parts.centreLabel, parts.maxLabel, parts.minLabel}) {
        if (label)
            label->setToolTip(tr("视频不含温度数据，请打开照片查看温度"));
    }
}

// The form's retranslation may put its own texts back on the readout labels, so the readouts are
// written after it. The panel may not exist yet.
void AnalysisWindowBase::retranslateKeepingReadouts(const std::function<void()> &retranslateForm)
{
    retranslateForm();
    if (panel)
        panel->writeReadouts();
}

QString AnalysisWindowBase::noVisiblePictureText()
{
    return tr("此文件不含可见光图像。相机连同可见光图像一起拍下的照片会在这里显示它。");
}

QString AnalysisWindowBase::noVisibleModeText()
{
    return tr("此文件不含可见光图像");
}

void AnalysisWindowBase::showNoVisibleNote(bool shown)
{
    GraphicsView *view = thermalViewOf();
    // Hiding a note that was never made needs no label, so the label is created at the first
    // showing only.
    if (!view || (!shown && !m_noVisibleNote))
        return;
    if (!m_noVisibleNote) {
        m_noVisibleNote = new QLabel(view);
        m_noVisibleNote->setObjectName(QStringLiteral("noVisibleNote"));
        m_noVisibleNote->setAlignment(Qt::AlignCenter);
        m_noVisibleNote->setWordWrap(true);
        m_noVisibleNote->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230); background: transparent;"));
        // Lets clicks and drags over the note reach the view beneath it.
        m_noVisibleNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Set at each call, not just at creation, so the note follows the current language.
    m_noVisibleNote->setText(noVisibleModeText());
    // across the view's middle, as wide as the view allows
    const int width = qMax(0, view->width() - 20);
    const int height = m_noVisibleNote->heightForWidth(width);
    // A view of 640 x 480 with a note 20 high gives a width of 620 at (10, 230). The place is
    // worked out only here, so a resized view needs another call.
    m_noVisibleNote->setGeometry(10, qMax(0, (view->height() - height) / 2), width, height);
    m_noVisibleNote->setVisible(shown);
}

void AnalysisWindowBase::showVisiblePicture(ClickLabel *label, const QImage &visible)
{
    m_visibleLabel = label;
    m_noVisiblePicture = visible.isNull();
    label->setImg(visible);
    label->setPlaceholder(m_noVisiblePicture ? noVisiblePictureText() : QString());
}
