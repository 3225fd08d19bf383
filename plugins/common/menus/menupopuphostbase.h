#pragma once

#include "plugincommon_global.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QMenu;
class QToolButton;

// The host of the pop-up menu family's drop-downs (the palette and
// colour-scale choosers under two tool buttons). Each pop-up is wrapped in
// a frameless, translucent QMenu named after the pop-up + "menu" that its
// button opens on a click; when the menu is shown the host places it
// (centred 6 pixels under its button unless a family says otherwise). A
// choice in a selection pop-up closes its drop-down. GUI thread only.
class PLUGINCOMMON_EXPORT MenuPopupHostBase : public QWidget
{
    Q_OBJECT

public:
    explicit MenuPopupHostBase(QWidget *parent = nullptr);

public slots:
    // Hides every drop-down of the host; one that is gone is skipped.
    void hideAllMenu();

protected:
    // Wraps popup (a child of the host) in a drop-down menu (parent: the
    // host), gives it to button (instant pop-up, icon only) and watches its
    // Show events.
    QMenu *createPopupMenu(QWidget *popup, QToolButton *button);

    // Global top-left of a drop-down when it is shown.
    virtual QPoint dropDownPosition(const QMenu *menu, const QToolButton *button) const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    virtual void retranslate() = 0;
    void changeEvent(QEvent *event) override;

private:
    struct DropDown
    {
        QString name;
        QPointer<QToolButton> button;
    };
    QList<DropDown> m_dropDowns;
};
