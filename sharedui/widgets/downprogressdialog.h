#pragma once

#include "sharedui_global.h"

#include <QPointer>
#include <QWidget>

class DownCircleWidget;
class DownOkWidget;
class QEventLoop;
namespace Ui {
class DownProgressDialog;
}

// Modal download-progress overlay: "(finished/total)" under a spinner, a
// tick when every item is done, and a close button.
//
// Laid over its parent (normally the main window), whose signals it blocks
// from construction until it is closed or destroyed, whichever comes first:
// the parent's signals are never left blocked. While open it follows moves and
// resizes of a parent that has an object name.
//
// exec() returns the result: 1 all items done (500 ms after the last one),
// 0 closed by the close button or any other close (the end of the session
// closes it so, SessionLoop: the caller then stops the download as for the
// close button), -1 delDisConnected().
// A dialog already closed when exec() is called returns its result at once.
// close() only hides the dialog; the caller's scope destroys it.
class SHAREDUI_EXPORT DownProgressDialog : public QWidget
{
    Q_OBJECT

public:
    explicit DownProgressDialog(QWidget *parent);
    ~DownProgressDialog() override;

    int exec();
    void setDownTotalNum(int total);

public slots:
    void updateDownNum();
    void delDisConnected();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void delCancel();

private:
    QRect overlayGeometry();
    void resizeGeometry(QRect rect);
    void releaseParentSignals();
    void retranslate();

    Ui::DownProgressDialog *ui;
    QEventLoop *m_loop;
    DownCircleWidget *m_circle;
    DownOkWidget *m_ok;
    int m_total = 0;
    int m_count = 0;
    int m_result = 0;
    QString m_parentName;
    QPointer<QWidget> m_blockedParent;  // the widget whose signals this dialog blocked
    bool m_closed = false;
};
