#pragma once

#include "sharedui_global.h"

#include <QColor>
#include <QPushButton>

class QPixmap;

// Menu entry button: the text is drawn with eight blanks in front of it (room
// for a style sheet's background picture; a button with an icon has the icon
// beside its text instead), and
// at the right end a check mark while checked and the number (when above 0)
// over the same square. The owner makes it checkable and styles it.
class SHAREDUI_EXPORT SelectButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SelectButton(QWidget *parent = nullptr);
    ~SelectButton() override;

    int getAddNum() const;
    // Negative numbers are ignored; 0 shows no number.
    void setAddNum(int num);
    void setHoverColor(const QColor &color);

    // Room for what the entry draws: the blanks before its text and the
    // check mark at its end as well.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap *m_checkPixmap;
    QColor m_hoverColor;
    int m_number = 0;
};
