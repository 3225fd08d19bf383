#pragma once

#include "sharedui_global.h"

#include <QLabel>

// Label that can show the letter U+0161 ("š") while its font family is
// "PingFang SC", which lacks it: with that family and an "š" in its text it
// draws the text piece by piece, every "š" in "Source Code Pro", placed by
// the label's alignment and indent (a negative indent counts 0). Otherwise a
// plain QLabel.
class SHAREDUI_EXPORT DororLabel : public QLabel
{
    Q_OBJECT

public:
    explicit DororLabel(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    explicit DororLabel(const QString &text, QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~DororLabel() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QChar m_split = QChar(0x0161);
};
