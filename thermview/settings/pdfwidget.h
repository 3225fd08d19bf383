#pragma once

#include <QSize>
#include <QVector>
#include <QWidget>

#include <memory>

class PdfScrollArea;
class QLabel;
class PdfDocument;

// A PDF document shown as a column of page pictures in a scroll area, zoomed
// with Ctrl + wheel from 1.0 to 2.0 in steps of 0.5.
//
// Every load starts from an empty viewer: a file that is missing, is no
// regular file (a named pipe, a device, a link to either: never opened) or
// cannot be read leaves it empty and the log says why, and zooming or
// scrolling an empty viewer does nothing. The renderer is the PDF module, loaded with the first
// file; without the module every load leaves the viewer empty and the log
// says why. A load shows every page at scale 1.0 and sets the
// zoom factor back to 1.0.
//
// Pages keep their own sizes at every zoom factor. After a zoom step only the
// pages whose top lies within one page height of the view are rendered at
// once; the others follow as they are scrolled to (within five page
// heights), each page rendered at most once per zoom factor. "Page height"
// is the height of the tallest page at the current factor.
class PdfWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kMinZoom = 1.0;
    static constexpr double kMaxZoom = 2.0;
    static constexpr double kZoomStep = 0.5;

    explicit PdfWidget(QWidget *parent = nullptr);
    ~PdfWidget() override;

    void loadPdf(const QString &path);

    double zoomFactor() const { return m_zoom; }
    int pageCount() const { return m_pageCount; }
    // Pixel size of the last page at scale 1.0, and at the current factor.
    QSize basePageSize() const { return m_baseSize; }
    QSize currentPageSize() const { return scaled(m_baseSize); }
    // One flag per page: shown at the current zoom factor.
    QVector<bool> renderedFlags() const { return m_rendered; }
    // Pages rendered since the last load (for checking the lazy rendering).
    int renderCount() const { return m_renderCount; }
    QVector<QLabel *> pageLabels() const { return m_labels; }
    QWidget *contentWidget() const { return m_content; }
    PdfScrollArea *scrollArea() const { return m_scrollArea; }

public slots:
    // Zoom step: a count above 0 zooms in, 0 or below zooms out.
    void delScaled(int num);
    // The vertical scroll position changed.
    void delSetImg(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void clearPages();
    QSize scaled(const QSize &size) const;
    // Positions every page label at the current factor and sizes the content.
    void layoutPages();
    int pageReach() const;
    void renderPagesAround(int value, int reach);
    void renderPage(int index);

    std::unique_ptr<PdfDocument> m_document; // made with the first load
    PdfScrollArea *m_scrollArea = nullptr;
    QWidget *m_content = nullptr;
    QVector<QLabel *> m_labels;
    QVector<QSize> m_pageSizes; // each page at scale 1.0
    QVector<int> m_tops;        // each page's top at the current factor
    QVector<bool> m_rendered;
    double m_zoom = kMinZoom;
    int m_pageCount = 0;
    int m_contentHeight = 0;
    int m_renderCount = 0;
    QSize m_baseSize;
};
