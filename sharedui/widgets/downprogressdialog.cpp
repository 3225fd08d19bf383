#include "downprogressdialog.h"
#include "ui_downprogressdialog.h"

#include "downcirclewidget.h"
#include "downokwidget.h"
#include "kitclock.h"
#include "sessionloop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPainter>

DownProgressDialog::DownProgressDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DownProgressDialog)
{
    ui->setupUi(this);
    if (parent) {
        parent->blockSignals(true);
        m_blockedParent = parent;
        parent->installEventFilter(this);
        m_parentName = parent->objectName();
        setGeometry(parent->rect());
    }
    setWindowModality(Qt::ApplicationModal);
    m_loop = new QEventLoop(this);

    ui->center->move((width() - ui->center->width()) / 2, (height() - ui->center->height()) / 2);

    m_circle = new DownCircleWidget(ui->center);
    m_circle->setFixedSize(200, 200);
    m_circle->move((ui->center->width() - 200) / 2, (ui->center->height() - 200) / 2);

    m_ok = new DownOkWidget(ui->center);
    m_ok->setFixedSize(88, 88);
    m_ok->move((ui->center->width() - 88) / 2, (ui->center->height() - 88) / 2 - 10);
    m_ok->hide();

    ui->tipWidget->setFixedWidth(ui->center->width());
    ui->tipWidget->setFixedHeight(30);
    ui->label->setFixedHeight(30);
    ui->downProgressLabel->setFixedHeight(30);
    ui->tipWidget->move(0, ui->center->height() - 60);
    ui->btn_close->move(ui->center->width() - ui->btn_close->width() - 21, 21);

    connect(ui->btn_close, &QPushButton::clicked, this, &DownProgressDialog::delCancel);
}

DownProgressDialog::~DownProgressDialog()
{
    releaseParentSignals();
    if (m_loop->isRunning())
        m_loop->quit();
    delete ui;
}

int DownProgressDialog::exec()
{
    if (m_closed)
        return m_result;
    show();
    // the end of the session closes it as the close button does
    SessionLoop::exec(*m_loop, "the download", [this] { delCancel(); });
    return m_result;
}

void DownProgressDialog::setDownTotalNum(int total)
{
    m_total = total;
    ui->downProgressLabel->setText(QStringLiteral("(0/%1)").arg(total));
}

void DownProgressDialog::updateDownNum()
{
    const int taken = m_count++;
    if (taken >= m_total)
        return;
    ui->downProgressLabel->setText(QStringLiteral("(%1/%2)").arg(m_count).arg(m_total));
    if (m_count == m_total) {
        m_circle->hide();
        m_ok->show();
        ui->downProgressLabel->setText(tr("下载完成"));
        ui->label->clear();
        KitClock::singleShot(500, this, [this] {
            m_result = 1;
            close();
        });
    }
}

void DownProgressDialog::delDisConnected()
{
    m_result = -1;
    close();
}

void DownProgressDialog::delCancel()
{
    m_result = 0;
    close();
}

bool DownProgressDialog::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Close:
        // Every way of closing ends exec(), with or without a parent.
        releaseParentSignals();
        m_closed = true;
        m_loop->quit();
        break;
    case QEvent::ParentChange:
        if (parentWidget()) {
            parentWidget()->installEventFilter(this);
            resizeGeometry(overlayGeometry());
        }
        break;
    case QEvent::ParentAboutToChange:
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        break;
    case QEvent::LanguageChange:
        retranslate();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool DownProgressDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_parentName.isEmpty() && watched->objectName() == m_parentName
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        resizeGeometry(overlayGeometry());
    }
    return QWidget::eventFilter(watched, event);
}

void DownProgressDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(32, 33, 36));
    painter.drawRoundedRect(ui->center->geometry(), 16, 16);
}

void DownProgressDialog::mousePressEvent(QMouseEvent *)
{
}

QRect DownProgressDialog::overlayGeometry()
{
    if (QWidget *parent = parentWidget())
        return parent->rect();
    return QRect();
}

void DownProgressDialog::resizeGeometry(QRect rect)
{
    setGeometry(rect);
    ui->center->move((rect.width() - ui->center->width()) / 2, (rect.height() - ui->center->height()) / 2);
}

void DownProgressDialog::releaseParentSignals()
{
    if (m_blockedParent) {
        m_blockedParent->blockSignals(false);
        m_blockedParent = nullptr;
    }
}

void DownProgressDialog::retranslate()
{
    // The counts are not texts; only the words follow the language.
    setWindowTitle(QCoreApplication::translate("DownProgressDialog", "Form"));
    if (m_total > 0 && m_count >= m_total)
        ui->downProgressLabel->setText(tr("下载完成"));
    else
        ui->label->setText(tr("正在下载"));
}
