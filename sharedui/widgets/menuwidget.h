#pragma once

#include "sharedui_global.h"

#include <QStringList>
#include <QWidget>

class QButtonGroup;

// Dark pop-up panel that stacks one button per action and reports the
// clicked action by name. Hosted in a frameless, translucent QMenu through a
// QWidgetAction; its minimum height grows with its entries:
// 18 + 30 n + 6 (n - 1) pixels for n entries.
class SHAREDUI_EXPORT MenuWidget : public QWidget
{
    Q_OBJECT

public:
    MenuWidget(QWidget *parent, int width);

    // Appends a button showing text that reports actionName.
    void addActionName(const QString &actionName, const QString &text);
    // Removes every button (deleted later by the event loop) and name.
    void clearActionNames();
    // Sets the text of the first button reporting actionName; no match, no change.
    void updateActionName(const QString &actionName, const QString &text);

signals:
    void actionClicked(QString actionName);

private:
    int m_width;
    int m_topInset = 9;
    int m_bottomInset = 9;
    int m_leftInset = 9;
    int m_rightInset = 9;
    int m_spacing = 6;
    int m_nextX = 9;
    int m_nextY = 9;
    int m_buttonWidth;
    int m_buttonHeight = 30;
    int m_count = 0;
    QWidget *m_panel;
    QButtonGroup *m_group;
    QStringList m_actionNames;
};
