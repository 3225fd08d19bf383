#pragma once

#include <QWidget>

class QLabel;

// Holds a page slot of the main window until that page is built: it shows
// the page's title, so the tab bar and the body can be used from the start.
class PagePlaceholder : public QWidget
{
    Q_OBJECT
public:
    explicit PagePlaceholder(int pageIndex, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    int m_pageIndex;
    QLabel *m_title;
};
