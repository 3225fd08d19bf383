#pragma once

#include "sharedui_global.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QEventLoop;
class SelectDirMainForm;

// Folder chooser: lets the user pick one subfolder of a root folder (creating
// the root when it is missing), or first make a new one, and returns the
// chosen folder's path.
//
// An overlay, not a window: a child of its parent that covers it with a dark
// veil and centres the panel, following moves and resizes of a parent that
// has an object name. The parent's signals are blocked from construction
// until the chooser is closed or destroyed, whichever comes first.
//
// Callers ask through DialogProvider::current()->selectDir() so that tests
// can answer; the new-folder name and its error messages go through the
// dialog provider too.
class SHAREDUI_EXPORT SelectDirDialog : public QWidget
{
    Q_OBJECT

public:
    SelectDirDialog(QString title, QString rootDir, QWidget *parent);
    ~SelectDirDialog() override;

    // Shows the overlay and waits in its own event loop until it closes;
    // returns the chosen folder, empty when cancelled or none was selected.
    // A chooser already closed returns its result at once. The end of the
    // session cancels it (SessionLoop).
    QString exec();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QRect overlayGeometry() const;

private slots:
    void delOk();
    void delCancel();

private:
    void centrePanel();
    void releaseParentSignals();

    QString m_parentName;
    SelectDirMainForm *m_mainForm;
    QEventLoop *m_loop;
    QString m_resultPath;
    QPointer<QWidget> m_blockedParent;  // the widget whose signals this chooser blocked
    bool m_closed = false;
};
