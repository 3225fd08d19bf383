/*
 * Builds a drop-down from a form, remembers its inner panel and paints the speech bubble around
 * it. Without a panel nothing is painted.
 */
#include "menupopupbase.h"

#include <QPainter>
#include <QPolygon>

MenuPopupBase::MenuPopupBase(QWidget *parent)
    : MenuSelectionBase(parent)
{
}

QList<QAbstractButton *> MenuPopupBase::buildDropDown(const MenuForms::Form &form)
{
    const QList<QAbstractButton *> buttons = buildForm(form);
    // The panel exists only after buildForm, so the lookup has to follow it.
    setInnerPanel(findChild<QWidget *>(QLatin1String(form.innerName)));
    return buttons;
}

void MenuPopupBase::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    const QWidget *panel = innerPanel();
    if (!panel)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect box = panel->geometry().adjusted(1, 1, -1, -1);
    painter.setPen(QColor(226, 226, 226));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, 8, 8);

    const int x = pointerX();
    painter.setBrush(QColor(246, 247, 252));
    // In a pop-up 168 wide the apex is at x = 84 and the base runs from 76 to 92.
    painter.drawPolygon(QPolygon({QPoint(x, 0), QPoint(x - 8, 13), QPoint(x + 8, 13)}));

    // Filling the panel last covers the triangle's base line: the base lies at y = 13, inside a
    // box that starts at 9 under the 8-pixel margin.
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(box, 8, 8);
}
