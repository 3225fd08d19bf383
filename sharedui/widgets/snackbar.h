#pragma once

#include "sharedui_global.h"

#include <QScopedPointer>
#include <QWidget>

class SnackbarPrivate;

// Toast that slides a one-line message up in the middle of its area, holds it
// for duration() ms and slides it away. Its parent sets its geometry (the
// whole page, normally) and owns it; the widget lets mouse input through
// except while a message is on its way.
//
// A message added while another is opening or shown replaces the text at once
// and runs out the first message's time. isEnd() turns true when a cycle has
// ended (also about 450 ms after construction); callers wait for it with a
// loop that processes events, so their own slots may run meanwhile.
class SHAREDUI_EXPORT Snackbar : public QWidget
{
    Q_OBJECT

public:
    explicit Snackbar(QWidget *parent = nullptr);
    ~Snackbar() override;

    void addMessage(const QString &text);
    bool isEnd();
    int duration();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void setEndAnimationFlag();

private:
    QScopedPointer<SnackbarPrivate> d_ptr;
    const QChar m_split = QChar(0x0161);

    Q_DECLARE_PRIVATE(Snackbar)
    Q_DISABLE_COPY(Snackbar)
};
