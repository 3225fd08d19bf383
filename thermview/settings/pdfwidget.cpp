#include "pdfwidget.h"

#include "pictureops.h"

#include "pdfdocument.h"
#include "pdfscrollarea.h"

#include "filedoor.h"

#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollBar>

#include <cmath>

PdfWidget::PdfWidget(QWidget *parent)
    : QWidget(parent)
    , m_scrollArea(new PdfScrollArea(this))
    , m_content(new QWidget)
{
    m_scrollArea->setAlignment(Qt::AlignHCenter);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea{border:none;}"));
    m_content->setObjectName(QStringLiteral("pdfContent"));
    m_content->setFixedSize(0, 0);
    m_scrollArea->setWidget(m_content);
    m_scrollArea->setGeometry(rect());

    connect(m_scrollArea, &PdfScrollArea::wheelSrollNum, this, &PdfWidget::delScaled);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &PdfWidget::delSetImg);
}

PdfWidget::~PdfWidget() = default;

void PdfWidget::clearPages()
{
    for (QLabel *label : qAsConst(m_labels)) {
        label->setParent(nullptr);
        label->close();
        label->deleteLater();
    }
    m_labels.clear();
    m_pageSizes.clear();
    m_tops.clear();
    m_rendered.clear();
    m_pageCount = 0;
    m_contentHeight = 0;
    m_baseSize = QSize();
    m_zoom = kMinZoom;
    m_content->setFixedSize(0, 0);
    if (m_document)
        m_document->close();
}

void PdfWidget::loadPdf(const QString &path)
{
    // Nothing of an earlier document survives a load, whatever its outcome.
    clearPages();
    m_renderCount = 0;

    // a named pipe or a device (or a link to one) is refused without being
    // opened: the module reads only what the file door opens
    if (!FileDoor::isRegularFile(path)) {
        qWarning() << "not a PDF file that can be opened, nothing shown:" << path;
        return;
    }
    if (!m_document)
        m_document = PdfDocument::create();
    if (!m_document)
        return;
    if (!m_document->load(path)) {
        qWarning() << "the PDF file cannot be read, nothing shown:" << path;
        return;
    }
    const int count = m_document->pageCount();
    if (count <= 0)
        return;

    m_pageCount = count;
    m_rendered.fill(false, count);
    m_pageSizes.reserve(count);
    m_labels.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QSizeF points = m_document->pageSize(i);
        m_pageSizes.append(QSize(int(points.width()), int(points.height())));
        auto *label = new QLabel(m_content);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_labels.append(label);
    }
    m_baseSize = m_pageSizes.last();
    layoutPages();
    for (int i = 0; i < count; ++i) {
        if (!m_rendered.at(i))
            renderPage(i);
        m_labels[i]->show();
    }
}

QSize PdfWidget::scaled(const QSize &size) const
{
    return QSize(int(size.width() * m_zoom), int(size.height() * m_zoom));
}

void PdfWidget::layoutPages()
{
    int width = 0;
    for (const QSize &size : qAsConst(m_pageSizes))
        width = qMax(width, scaled(size).width());

    m_tops.resize(m_pageCount);
    int y = 0;
    for (int i = 0; i < m_pageCount; ++i) {
        const QSize size = scaled(m_pageSizes.at(i));
        m_tops[i] = y;
        m_labels[i]->setGeometry((width - size.width()) / 2, y, size.width(), size.height());
        y += size.height();
    }
    m_contentHeight = y;
    m_content->setFixedSize(width, y);
}

int PdfWidget::pageReach() const
{
    int tallest = 0;
    for (const QSize &size : qAsConst(m_pageSizes))
        tallest = qMax(tallest, scaled(size).height());
    return tallest;
}

void PdfWidget::renderPage(int index)
{
    const QSize size = scaled(m_pageSizes.at(index));
    // Pages are rendered on a transparent ground; paper is white.
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.drawImage(0, 0, m_document->render(index, size));
    }
    m_labels[index]->setPixmap(PictureOps::pixmap(page));
    m_rendered[index] = true;
    ++m_renderCount;
}

void PdfWidget::renderPagesAround(int value, int reach)
{
    const int from = qMax(value - reach, 0);
    const int to = qMin(value + reach, m_contentHeight);
    for (int i = 0; i < m_pageCount; ++i) {
        const int top = m_tops.at(i);
        if (top >= from && top <= to && !m_rendered.at(i))
            renderPage(i);
    }
}

void PdfWidget::delScaled(int num)
{
    if (m_pageCount == 0)
        return;
    const double zoom = num > 0 ? m_zoom + kZoomStep : m_zoom - kZoomStep;
    m_zoom = qBound(kMinZoom, zoom, kMaxZoom);
    m_rendered.fill(false);

    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    const int oldValue = bar->value();
    const int oldSpan = bar->maximum() - bar->minimum() + bar->pageStep();

    // Laying out may move the scroll bar, which renders through delSetImg
    // with the new sizes already in place.
    layoutPages();
    renderPagesAround(bar->value(), pageReach());

    // Keep the same relative position in view.
    if (oldSpan > 0)
        bar->setValue(int(m_contentHeight * (float(oldValue) / float(oldSpan))));
}

void PdfWidget::delSetImg(int value)
{
    if (m_pageCount == 0 || m_tops.size() != m_pageCount)
        return;
    renderPagesAround(value, 5 * pageReach());
}

void PdfWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_scrollArea->setGeometry(0, 0, width(), height());
}
