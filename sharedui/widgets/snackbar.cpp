#include "snackbar.h"
#include "snackbar_p.h"

#include "snackbarstatemachine.h"
#include "stateswitchevent.h"

#include <QPainter>

namespace {
const QString kSnackPingFang = QStringLiteral("PingFang SC");
const QString kSnackFallbackFamily = QStringLiteral("Source Code Pro");
}

SnackbarPrivate::SnackbarPrivate(Snackbar *q)
    : q_ptr(q)
    , stateMachine(new SnackbarStateMachine(q))
{
}

SnackbarPrivate::~SnackbarPrivate() = default;

Snackbar::Snackbar(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new SnackbarPrivate(this))
{
    Q_D(Snackbar);
    // The machine enters its initial state from the event loop. Running
    // events here instead would run whatever else is pending inside the
    // constructor of the page that makes the bar; a message added before
    // the machine has started opens the toast once it has.
    connect(d->stateMachine, &QStateMachine::started, this, [d] {
        if (d->openPending) {
            d->openPending = false;
            d->stateMachine->postEvent(new StateSwitchEvent(1));
        }
    });
    d->stateMachine->start();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(d->stateMachine, &SnackbarStateMachine::stateClose, this, &Snackbar::setEndAnimationFlag);
}

Snackbar::~Snackbar() = default;

void Snackbar::addMessage(const QString &text)
{
    Q_D(Snackbar);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    d->endFlag = false;
    d->text = text;
    if (d->stateMachine->isRunning())
        d->stateMachine->postEvent(new StateSwitchEvent(1));
    else
        d->openPending = true;
    update();
}

bool Snackbar::isEnd()
{
    Q_D(Snackbar);
    return d->endFlag;
}

int Snackbar::duration()
{
    Q_D(Snackbar);
    return d->duration;
}

void Snackbar::setEndAnimationFlag()
{
    Q_D(Snackbar);
    d->endFlag = true;
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void Snackbar::mousePressEvent(QMouseEvent *)
{
}

void Snackbar::keyPressEvent(QKeyEvent *)
{
}

void Snackbar::paintEvent(QPaintEvent *)
{
    Q_D(Snackbar);
    if (d->text.isEmpty())
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(18);
    painter.setFont(font);

    QRect r = painter.boundingRect(QRect(0, 0, d->boxWidth, 60), Qt::AlignCenter, d->text);
    r.moveCenter(rect().center());
    r.adjust(-10, -10, 20, 20);

    painter.setOpacity(0.75);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));

    // Only the lowest part of the box shows while it slides in or out.
    const int k = int(r.height() * d->stateMachine->offset());
    r = QRect(r.x(), r.bottom() - k, r.width(), k);
    if (k == 0)
        return;
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(r, 4, 4);
    painter.setPen(Qt::black);

    if (this->font().family() != kSnackPingFang || !d->text.contains(m_split)) {
        painter.drawText(r, Qt::AlignCenter, d->text);
        return;
    }

    // "PingFang SC" has no U+0161: every "š" is drawn in the fallback family,
    // the pieces between them in the painter's font.
    QFont fallback = font;
    fallback.setFamily(kSnackFallbackFamily);
    const QFontMetrics fm(font);
    const QFontMetrics fmFallback(fallback);
    const QStringList pieces = d->text.split(m_split, Qt::KeepEmptyParts);
    const QString split(m_split);
    const int w1 = fmFallback.horizontalAdvance(split);
    const int w0 = fm.horizontalAdvance(split);
    const QRect t = fm.boundingRect(d->text);
    int x = r.x() + (r.width() - (pieces.size() - 1) * (w1 - w0) - t.width()) / 2;
    const int y = r.y() + (r.height() - t.height()) / 2;
    for (int i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        painter.setFont(font);
        painter.drawText(QRect(x, y, fm.boundingRect(piece).width(), t.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, piece);
        if (i == pieces.size() - 1)
            break;
        const int a = fm.horizontalAdvance(piece);
        painter.setFont(fallback);
        painter.drawText(QRect(x + a, y, w1, t.height()), Qt::AlignCenter, split);
        x += a + w1;
    }
}
