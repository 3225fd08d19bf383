#pragma once

#include <QPoint>
#include <QVector>
#include <QWidget>

class QTimer;

// Spinner of the download dialog: eight white dots on a circle, the biggest
// one stepping clockwise every 150 ms.
class DownCircleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DownCircleWidget(QWidget *parent = nullptr);
    ~DownCircleWidget() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void step();

private:
    QTimer *m_timer;
    int m_index = 4;
    QVector<QPoint> m_offsets;
    int m_radius = 30;
    int m_count = 8;
};
