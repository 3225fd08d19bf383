#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

// A PDF document as the built-in viewer reads it: loaded from a file, its
// pages' sizes and pictures. Made by the PDF module (libthermviewpdf.so,
// which holds the PDF renderer and its libraries) the first time the viewer
// loads a file; GUI thread only.
class PdfDocument
{
public:
    virtual ~PdfDocument() = default;

    // Opens the file; false (and no pages) when it cannot be read as PDF.
    virtual bool load(const QString &path) = 0;
    virtual void close() = 0;
    virtual int pageCount() const = 0;
    // The page's size in points.
    virtual QSizeF pageSize(int page) const = 0;
    // The page drawn at the size given, on a transparent ground.
    virtual QImage render(int page, const QSize &size) = 0;

    // A new document of the module, or null (why in *error, logged) when
    // the module cannot be loaded.
    static std::unique_ptr<PdfDocument> create(QString *error = nullptr);
};

// What the module exports (resolved at run time).
#define THERMVIEW_PDF_MODULE "libthermviewpdf.so"
using ThermviewPdfNewDocument = PdfDocument *(*)();
