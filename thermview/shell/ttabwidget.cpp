#include "ttabwidget.h"
#include "ui_ttabwidget.h"

#include "commonstyle.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QEvent>
#include <QFontMetrics>

namespace {

// The names' full size and the least they are made in a narrow bar: on a
// screen smaller than the one the window is laid out for (900 px wide) the
// longest language's names still fit at the least size, small but whole.
constexpr int FullNamePixels = 16;
constexpr int LeastNamePixels = 9;
// The gap before each name, at the names' full size.
constexpr int FullGap = 20;

} // namespace

tTabwidget::tTabwidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::tTabwidget)
    , m_group(new QButtonGroup(this))
{
    ui->setupUi(this);
    const QString sheet = CommonStyle::tabButtonStyleSheet(FullNamePixels);
    for (QPushButton *button : {ui->Archives, ui->RealTime, ui->analyse, ui->MtiImg, ui->Setting})
        button->setStyleSheet(sheet);
    m_namePixelSize = FullNamePixels;
    m_group->setExclusive(true);
    m_group->addButton(ui->Archives, 0);
    m_group->addButton(ui->RealTime, 1);
    m_group->addButton(ui->analyse, 2);
    m_group->addButton(ui->MtiImg, 3);
    ui->Archives->setChecked(true);
    connect(m_group, SIGNAL(buttonClicked(int)), this, SLOT(buttonClickResponse(int)));
}

tTabwidget::~tTabwidget()
{
    delete ui;
}

void tTabwidget::selectTabwidget(int vuvarida)
{
    if (vuvarida < 0 || vuvarida > 3)
        return;
    if (QAbstractButton *button = m_group->button(vuvarida))
        button->setChecked(true);
    emit selectTabIndex(vuvarida);
}

void tTabwidget::buttonClickResponse(int vuvarida)
{
    emit selectTabIndex(vuvarida);
}

void tTabwidget::on_Setting_clicked()
{
    emit settingBtnClicked();
}

void tTabwidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fitNames();
        return;
    }
    QWidget::changeEvent(event);
}

void tTabwidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitNames();
}

void tTabwidget::fitNames()
{
    const QList<QPushButton *> names{ui->Archives, ui->RealTime, ui->analyse, ui->MtiImg};
    QHBoxLayout *row = ui->horizontalLayout;
    // Every item of the row has a gap before it (the first one the row's
    // left margin); the settings button keeps its width.
    const int gaps = row->count();
    const int room = ui->horizontalWidget->width() - row->contentsMargins().right()
        - qMax(ui->Setting->minimumWidth(), ui->Setting->sizeHint().width());
    // what the style puts around a name, measured at the size set now
    int padding = 0;
    for (QPushButton *name : names) {
        name->ensurePolished();
        padding = qMax(padding, name->sizeHint().width() - QFontMetrics(name->font()).horizontalAdvance(name->text()));
    }
    int pixels = FullNamePixels;
    for (; pixels > LeastNamePixels; --pixels) {
        QFont font = ui->Archives->font();
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        int need = gaps * (FullGap * pixels / FullNamePixels);
        for (QPushButton *name : names)
            need += metrics.horizontalAdvance(name->text()) + padding + 1;
        if (need <= room)
            break;
    }
    if (pixels == m_namePixelSize)
        return;
    m_namePixelSize = pixels;
    const QString sheet = CommonStyle::tabButtonStyleSheet(pixels);
    for (QPushButton *name : names)
        name->setStyleSheet(sheet);
    const int gap = FullGap * pixels / FullNamePixels;
    row->setSpacing(gap);
    row->setContentsMargins(gap, 0, row->contentsMargins().right(), 0);
}
