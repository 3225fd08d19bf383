// What a loaded file shows in its window, and the notes that stand in for
// what the file lacks.

#include "analysisdisplaystate.h"

#include "analysisworkerbase.h"
#include "cf.h"
#include "clicklabel.h"
#include "cu.h"
#include "funscale.h"
#include "funscalestate.h"
#include "graphicsview.h"
#include "imageinforecord.h"
#include "kivdevtype.h"
#include "markfreeband.h"
#include "menumarkbase.h"
#include "scalestaterecord.h"
#include "toolpanelcontroller.h"

#include <QDoubleSpinBox>
#include <QLabel>

AnalysisDisplayState::AnalysisDisplayState(Window window)
    : m_window(std::move(window))
{
}

void AnalysisDisplayState::attach(ToolPanelController *panel, QDoubleSpinBox *emissivityBox, MenuMarkBase *markMenu)
{
    m_panel = panel;
    m_emissivityBox = emissivityBox;
    m_markMenu = markMenu;
}

GraphicsView *AnalysisDisplayState::shownView() const
{
    return m_panel ? m_panel->parts().view : nullptr;
}

sw_temp_units AnalysisDisplayState::refreshTempUnit()
{
    // One read of the setting serves the view and the panel, so their figures cannot differ in
    // unit. Both are used unchecked, so attach must have run.
    const sw_temp_units unit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    shownView()->setTempUnitType(unit);
    m_panel->setTempUnit(unit);
    return unit;
}

void AnalysisDisplayState::resetView(int devType)
{
    GraphicsView *view = shownView();
    view->restoreView();
    view->clearAllTempTool();
    view->setIRSize(KivDevType(devType));
}

void AnalysisDisplayState::showLoadedFrame(const ImageInfoRecord &record, AnalysisWorkerBase *worker)
{
    GraphicsView *view = shownView();
    view->initMaxMinCenter(record.getMaxPosX(), record.getMaxPosY(), record.getMinPosX(), record.getMinPosY(),
                           record.getCenterPosX(), record.getCenterPosY());
    view->setTemperatureFrame(worker->temperatureFrame());
    view->setOptModel(GraphicsView::NormalModel);
}

void AnalysisDisplayState::showEmissivity(double value)
{
    if (!m_emissivityBox)
        return;
    // setValue would otherwise emit valueChanged, and the rounded figure could reach its handler
    // as if the user had typed it: 0.956 shows as 0.96 at two decimals.
    const QSignalBlocker blocker(m_emissivityBox);
    m_emissivityBox->setValue(value);
}

void AnalysisDisplayState::restoreEmissivity(float emissivity)
{
    showEmissivity(emissivity);
    // The record and the callback get the value as passed in, not one read back from the box, so
    // the box's rounding does not reach them.
    m_panel->record()->setEmissivity(emissivity);
    if (m_window.emissivityRestored)
        m_window.emissivityRestored(emissivity);
}

void AnalysisDisplayState::applyPalette(int colorIndex)
{
    m_panel->colorMenuSetFocous(colorIndex);
    m_panel->parts().scaleBar->displayColorScale(colorIndex);
}

void AnalysisDisplayState::applyScaleState(const ImageInfoRecord &record, const ScaleStateRecord &scale, int devType,
                                         bool withUnit)
{
    FunScale *bar = m_panel->parts().scaleBar;
    m_panel->scaleMenuSetFocous(record.getScaleMode());
    // The bar's mode, seeks and range come from scale, while the menu follows the record's own
    // mode; the two modes agree when scale was made by scaleOfRecord.
    FunScaleState state;
    state.colorIndex = 0;
    state.scaleIndex = scale.scaleIndex;
    state.seekMax = scale.seekMax;
    state.seekMin = scale.seekMin;
    state.imgMinTemp = scale.imgMinTemp;
    state.imgMaxTemp = scale.imgMaxTemp;
    if (withUnit)
        bar->setUn(m_panel->tempUnit());
    bar->RecordColorScale(KivDevType(devType), &state);
    if (m_window.policy.scaleBarShowsRecordExtremes)
        bar->displayColorMaxMin(record.getMaxTemp(), record.getMinTemp(), qint8(m_panel->tempUnit()));
}

ScaleStateRecord AnalysisDisplayState::scaleOfRecord(const ImageInfoRecord &record, float seekMax, float seekMin)
{
    ScaleStateRecord scale;
    scale.scaleIndex = record.getScaleMode();
    scale.seekMax = seekMax;
    scale.seekMin = seekMin;
    scale.imgMinTemp = record.getMinTemp();
    scale.imgMaxTemp = record.getMaxTemp();
    return scale;
}

void AnalysisDisplayState::applyMarks(const ImageInfoRecord &record)
{
    if (m_markMenu) {
        // A window that gave no valueTextLocked counts as unlocked.
        const bool locked = m_window.valueTextLocked && m_window.valueTextLocked();
        bool valueText = record.isShowValue();
        // The lock comes first, then the policy, then the record. With the policy set and no lock,
        // an entry that is off in the menu stays off even if the record asks for value text.
        if (locked)
            valueText = false;
        else if (m_window.policy.markMenuKeepsValueText)
            valueText = m_markMenu->markFlag(MenuMarkBase::ValueTextMark);
        m_markMenu->setMarkFlags(record.isShowCenter(), record.isShowMax(), record.isShowMin(), valueText);
        if (locked)
            m_markMenu->disableValueText();
    }
    GraphicsView *view = shownView();
    // The view's markers are numbered 0 centre, 1 maximum, 2 minimum and 3 value text. They follow
    // the record alone; the lock and the policy above change only the menu.
    view->setShowMarkFlag(3, record.isShowValue());
    view->setShowMarkFlag(2, record.isShowMin());
    view->setShowMarkFlag(1, record.isShowMax());
    view->setShowMarkFlag(0, record.isShowCenter());
}

void AnalysisDisplayState::applyDisplayState(const ImageInfoRecord &record, const ScaleStateRecord &scale, int devType,
                                           bool withUnit)
{
    // This changes only the box: unlike restoreEmissivity, it neither writes to the panel's record
    // nor calls emissivityRestored.
    showEmissivity(record.getEmissivity());
    applyPalette(record.getColorIndex());
    applyScaleState(record, scale, devType, withUnit);
    applyMarks(record);
}

void AnalysisDisplayState::showVideoReadouts()
{
    // Kept so that retranslate sets the tool tips again in the new language.
    m_videoReadouts = true;
    // a video carries no temperatures: its readouts have no value, which
    // shows as "--" in every unit
    m_panel->clearReadouts();
    tellVideoReadouts();
}

void AnalysisDisplayState::tellVideoReadouts()
{
    const ToolPanelController::Parts &parts = m_panel->parts();
    for (QLabel *label : {parts.centreLabel, parts.maxLabel, parts.minLabel}) {
        if (label)
            label->setToolTip(tr("视频不含温度数据，请打开照片查看温度"));
    }
}

void AnalysisDisplayState::retranslateKeepingReadouts(const std::function<void()> &retranslateForm)
{
    retranslateForm();
    // The form's retranslation can put its own texts into the readout labels, so the figures are
    // written after it. The other order would leave those texts standing.
    if (m_panel)
        m_panel->writeReadouts();
}

QString AnalysisDisplayState::noVisiblePictureText()
{
    return tr("此文件不含可见光图像。相机连同可见光图像一起拍下的照片会在这里显示它。");
}

QString AnalysisDisplayState::noVisibleModeText()
{
    return tr("此文件不含可见光图像");
}

void AnalysisDisplayState::showNoVisibleNote(bool shown)
{
    GraphicsView *view = shownView();
    // Hiding a note that was never made needs no label, so the label is built at the first call
    // that shows it.
    if (!view || (!shown && !m_noVisibleNote))
        return;
    if (!m_noVisibleNote) {
        m_noVisibleNote = new QLabel(view);
        m_noVisibleNote->setObjectName(QStringLiteral("noVisibleNote"));
        m_noVisibleNote->setAlignment(Qt::AlignCenter);
        m_noVisibleNote->setWordWrap(true);
        m_noVisibleNote->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230); background: transparent;"));
        m_noVisibleNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_noVisibleNote->setText(noVisibleModeText());
    // across the view's middle clear of the marks, as wide as the view allows
    const int width = qMax(0, view->width() - 20);
    // The height depends on how the text wraps, so text and width come first. A view 640 wide
    // gives a note 620 wide with 10 free on each side; one narrower than 20 gives width 0, not a
    // negative one.
    const int height = m_noVisibleNote->heightForWidth(width);
    m_noVisibleNote->setGeometry(10, MarkFreeBand::top(view, height), width, height);
    m_noVisibleNote->setVisible(shown);
}

void AnalysisDisplayState::showVisiblePicture(ClickLabel *label, const QImage &visible)
{
    // Label and flag are kept for retranslate, which may write to the label later, so the label
    // must still exist then.
    m_visibleLabel = label;
    m_noVisiblePicture = visible.isNull();
    label->setImg(visible);
    // The empty text replaces the placeholder that an earlier file without a picture left behind.
    label->setPlaceholder(m_noVisiblePicture ? noVisiblePictureText() : QString());
}

void AnalysisDisplayState::retranslate()
{
    if (m_videoReadouts)
        tellVideoReadouts();
    if (m_visibleLabel && m_noVisiblePicture)
        m_visibleLabel->setPlaceholder(noVisiblePictureText());
}
