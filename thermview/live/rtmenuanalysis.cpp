#include "rtmenuanalysis.h"

#include "rtcommandreply.h"
#include "rtmenupalette.h"
#include "rtmenuscale.h"
#include "rtstate.h"
#include "rtwait.h"
#include "ui_rtmenuanalysis.h"

#include "waitingbox.h"

#include <QDebug>
#include <QToolButton>
#include <kivlog.h>

RtMenuAnalysis::RtMenuAnalysis(QWidget *parent)
    : MenuPopupHostBase(parent)
    , ui(new Ui::RtMenuAnalysis)
{
    ui->setupUi(this);
    m_popupGap = 6;
    m_palette = new RtMenuPalette(this);
    m_scale = new RtMenuScale(this);
    createPopupMenu(m_palette, ui->menupalette);
    createPopupMenu(m_scale, ui->menuscale);
    connect(m_palette, &RtMenuPalette::colorSignal, this, &RtMenuAnalysis::filterSignal);
    connect(m_scale, &RtMenuScale::scaleSignal, this, &RtMenuAnalysis::filterSignal);
    connect(this, &RtMenuAnalysis::mainMenuPaletteSetFocus, m_palette, &RtMenuPalette::mainMenuSetFocus);
    connect(this, &RtMenuAnalysis::mainMenuScaleSetFocus, m_scale, &RtMenuScale::mainMenuSetFocus);
}

RtMenuAnalysis::~RtMenuAnalysis()
{
    delete ui;
}

void RtMenuAnalysis::setRedhotStyle(bool alt)
{
    m_palette->setRedhotStyle(alt);
}

void RtMenuAnalysis::hideScaleMenu(bool hide)
{
    if (hide)
        ui->menuscale->hide();
    else if (ui->menuscale->isHidden())
        ui->menuscale->show();
}

void RtMenuAnalysis::filterSignal(uchar value)
{
    WaitingBox box(RtWait::coverWindow(this));
    box.raise();
    box.show();

    const QString name = sender() ? sender()->objectName() : QString();
    if (name == QLatin1String("RtMenuPalette")) {
        RtCommandReply::clear();
        emit sendMenuFlagSignal(Cmd::ColorChange, value);
        if (WaitingBox::waitForAnswer(RtCommandReply::accepted, ReplyWaitMs)) {
            RtState::setColorIndex(value);
            emit colorSignal(value);
        } else {
            m_palette->setColorChecked(uchar(RtState::colorScaleState().colorIndex));
        }
    } else if (name == QLatin1String("RtMenuScale")) {
        RtCommandReply::clear();
        emit sendMenuFlagSignal(Cmd::ScaleChange, value);
        if (WaitingBox::waitForAnswer(RtCommandReply::accepted, ReplyWaitMs)) {
            RtState::setScaleIndex(value);
            emit scaleSignal(value);
        } else {
            m_scale->setScaleChecked(uchar(RtState::colorScaleState().scaleIndex));
        }
    } else {
        qCDebug(KivLog::live) << "objName is not exis";
    }
    box.close();
}

QPoint RtMenuAnalysis::dropDownPosition(const QMenu *menu, const QToolButton *button) const
{
    Q_UNUSED(menu)
    const QPoint g = button->mapToGlobal(QPoint(0, 0));
    return QPoint(g.x() - button->width() / 2 + 12, g.y() + button->height() + m_popupGap);
}

void RtMenuAnalysis::retranslate()
{
    ui->retranslateUi(this);
}
