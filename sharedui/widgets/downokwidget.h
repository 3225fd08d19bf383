#pragma once

#include <QWidget>

// The "finished" tick of the download dialog: a white check on a green disc.
class DownOkWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DownOkWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
