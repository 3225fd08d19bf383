#include "rtdevicecontrols.h"

#include "ui_rtanalysis.h"

#include "cf.h"
#include "cu.h"
#include "graphicsview.h"
#include "kitclock.h"
#include "kivcatalogue.h"
#include "rtanalysisthread.h"
#include "rtmeasuresettings.h"
#include "rtreadouts.h"
#include "rtstate.h"
#include "rttoollist.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

const QString kRightIcon = QStringLiteral(":/img/base/ic_right.png");
const QString kDownIcon = QStringLiteral(":/img/base/ic_dowArrow.png");

// Entry names of the menus for the values a camera reports (compared as
// their lowest byte).
QString imageEntryName(qint32 value)
{
    switch (quint8(value)) {
    case 1:
        return QStringLiteral("imageWhite");
    case 2:
        return QStringLiteral("imageFuse");
    case 3:
        return QStringLiteral("imagePip");
    default:
        return QStringLiteral("imageHot");
    }
}

QString paletteEntryName(qint32 value)
{
    switch (quint8(value)) {
    case 1:
        return QStringLiteral("rain_bow");
    case 2:
        return QStringLiteral("whitehot");
    case 3:
        return QStringLiteral("redhot");
    case 4:
        return QStringLiteral("blackhot");
    case 5:
        return QStringLiteral("lava");
    case 6:
        return QStringLiteral("rain_bowhc");
    default:
        return QStringLiteral("iron");
    }
}

QString scaleEntryName(qint32 value)
{
    switch (quint8(value)) {
    case 1:
        return QStringLiteral("scaleAuto");
    case 2:
        return QStringLiteral("scaleDown");
    case 3:
        return QStringLiteral("scaleUp");
    case 4:
        return QStringLiteral("scaleUpDown");
    case 5:
        return QStringLiteral("scaleLock");
    default:
        return QStringLiteral("scaleAGC");
    }
}

} // namespace

RtDeviceControls::RtDeviceControls(const Parts &parts, QObject *parent)
    : QObject(parent), m_parts(parts), ui(parts.ui)
{
}

void RtDeviceControls::setDeviceControls(bool connected, KivDevType type)
{
    QPushButton *const showButtons[] = {ui->tempShowBtn, ui->paramShowBtn, ui->warmShowBtn, ui->unitShowBtn};
    QWidget *const panels[] = {ui->tempeWidget, ui->paramWidget, ui->alertWidget, ui->unitWidget};

    m_parts.noCameraHint->setVisible(!connected);
    if (!connected) {
        m_parts.noCameraHint->raise();
        ui->funScale->hide();
        ui->photoTBtn->setEnabled(false);
        ui->videoTBtn->setEnabled(false);
        for (QWidget *panel : panels)
            panel->hide();
        for (QPushButton *button : showButtons) {
            button->setIcon(QIcon(kRightIcon));
            button->setEnabled(false);
        }
        ui->collectMenu->setEnabled(false);
        ui->imgModelMenu->disableMenu();
        ui->markMenu->disableMenu();
        ui->toolMenu->setEnabled(false);
        ui->funScale->ScaleMenuSignal(0);
        ui->modelBtn->hide();
        ui->voiceRecordW->setEnabled(false);
        ui->messMedackV->setEnabled(false);
    } else {
        ui->funScale->show();
        ui->photoTBtn->setEnabled(true);
        ui->videoTBtn->setEnabled(true);
        for (QWidget *panel : panels)
            panel->show();
        for (QPushButton *button : showButtons) {
            button->setIcon(QIcon(kDownIcon));
            button->setEnabled(true);
        }
        ui->collectMenu->setEnabled(true);
        ui->imgModelMenu->enableMenu();
        ui->markMenu->enableMenu();
        ui->toolMenu->setEnabled(true);
        // the live page's text, translated under its name
        ui->modelBtn->setToolTip(QCoreApplication::translate("RtAnalysis", "投屏"));
        ui->modelBtn->setIcon(QIcon(QStringLiteral(":/img/analysis/ic_projector.png")));
        ui->modelBtn->show();
        ui->voiceRecordW->setEnabled(true);
        ui->messMedackV->setEnabled(true);
        const KivCatalogue::LiveFacts &live = KivCatalogue::liveFacts(type);
        if (!live.fullTools) {
            ui->toolMenu->hideExtraTools(true);
            ui->collectMenu->hideScaleMenu(true);
            ui->diffToolListWidget->hide();
            ui->voiceMedackWidget->setEnabled(false);
            ui->voiceRecordW->setEnabled(false);
        } else if (!live.voiceNotes) {
            ui->voiceMedackWidget->setEnabled(false);
            ui->voiceRecordW->setEnabled(false);
        } else {
            ui->toolMenu->hideExtraTools(false);
            ui->collectMenu->hideScaleMenu(false);
            if (ui->diffToolListWidget->isHidden())
                ui->diffToolListWidget->show();
            ui->voiceMedackWidget->setEnabled(true);
            ui->voiceRecordW->setEnabled(true);
        }
    }
    ui->shutterBtn->setEnabled(false);
}

void RtDeviceControls::toggleSettingsPanel(int index)
{
    QPushButton *const buttons[] = {ui->tempShowBtn, ui->paramShowBtn, ui->warmShowBtn, ui->unitShowBtn};
    QWidget *const panels[] = {ui->tempeWidget, ui->paramWidget, ui->alertWidget, ui->unitWidget};
    if (index < 0 || index > 3)
        return;
    QWidget *panel = panels[index];
    if (panel->isHidden()) {
        panel->show();
        buttons[index]->setIcon(QIcon(kDownIcon));
    } else {
        panel->hide();
        buttons[index]->setIcon(QIcon(kRightIcon));
    }
}

void RtDeviceControls::applyDeviceState(KivDevType type)
{
    const QSignalBlocker scaleBlocker(ui->funScale);

    setDeviceControls(true, type);
    m_parts.relayoutSoon(1);

    m_parts.toolList->resetCounts();
    const quint8 marks = RtState::menuState().markFlags;
    ui->markMenu->setMarkFlags(marks & 0x01, marks & 0x02, marks & 0x04, marks & 0x08);
    const KivCatalogue::LiveFacts &live = KivCatalogue::liveFacts(type);
    if (live.valueTextsAlways) {
        // The camera always shows the value texts.
        ui->markMenu->setMarkFlags(marks & 0x01, marks & 0x02, marks & 0x04, true);
        ui->markMenu->disableTextTem();
    }

    m_parts.applyPipState();

    emit mainMenuImageSetFocus(imageEntryName(RtState::imageModeState().imageMode));
    emit mainMenuColorSetFocus(paletteEntryName(RtState::colorScaleState().colorIndex));
    emit mainMenuScaleSetFocus(scaleEntryName(RtState::colorScaleState().scaleIndex));

    m_unitText = *CF::GRTE_UnitTemp();
    m_displayUnit = CU::TempConversionStr2f(m_unitText);
    ui->funScale->RecordColorScale(type, &RtState::colorScaleState(), sw_temp_units(m_displayUnit));
    ui->setCUnitLabel->setText(m_unitText);

    // The camera's own unit code: 0 "℃", 1 "K", 2 "℉"; not every model
    // offers Kelvin.
    int cameraUnit = 0;
    if (m_displayUnit == TEMP_UNIT_F)
        cameraUnit = 2;
    else if (m_displayUnit == TEMP_UNIT_K && live.kelvin)
        cameraUnit = 1;
    m_parts.view->setTempUnitType(sw_temp_units(m_displayUnit));
    m_parts.measure->applyDeviceState(type);
    m_parts.toolList->setDisplayUnit(sw_temp_units(m_displayUnit));
    m_parts.readouts->setUnit(sw_temp_units(m_displayUnit), m_unitText);

    const QSize ir = CU::getKivIRSize(type);
    RtState::setDevInfo(type, ir.width(), ir.height());
    if (live.keepsZoom) {
        RtState::ImageModeState &image = RtState::imageModeState();
        if (image.imgScale == 0.0f)
            image.imgScale = 1.4f;
        if (quint32(image.imgOffsetX) > 336)
            image.imgOffsetX = 0;
        if (quint32(image.imgOffsetY) > 448)
            image.imgOffsetY = 0;
    }

    if (live.unitAfterConnect) {
        const bool kelvin = live.kelvin;
        const bool heartbeat = live.heartbeat;
        KitClock::singleShot(200, this, [this, cameraUnit, kelvin, heartbeat] {
            if (!kelvin)
                emit fitDravikChangeKToC();
            emit sendUnitCmdSingle(Cmd::TempUnit, cameraUnit);
            if (heartbeat)
                m_parts.heartbeat->start();
        });
    }
}

void RtDeviceControls::updateUnits()
{
    const int type = RtState::devType();
    if (type == -1 || !CU::isRtAnalysisDevType(type))
        return;
    m_unitText = *CF::GRTE_UnitTemp();
    m_displayUnit = CU::TempConversionStr2f(m_unitText);
    m_parts.measure->refillForUnits(type);
    m_parts.toolList->setDisplayUnit(sw_temp_units(m_displayUnit));
    m_parts.readouts->setUnit(sw_temp_units(m_displayUnit), m_unitText);
    m_parts.view->setTempUnitType(sw_temp_units(m_displayUnit));
    if (m_parts.linkBusy()) {
        const int cameraUnit = m_displayUnit == TEMP_UNIT_F ? 2 : (m_displayUnit == TEMP_UNIT_K ? 1 : 0);
        emit sendUnitCmdSingle(Cmd::TempUnit, cameraUnit);
        ui->setCUnitLabel->setText(m_unitText);
    }
}
