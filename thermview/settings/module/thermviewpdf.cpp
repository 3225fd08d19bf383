// The PDF module: the built-in viewer's documents on Qt PDF (PDFium and the
// image codecs it brings). Loaded by PdfDocument::create.

#include "settings/pdfdocument.h"

#include <QPdfDocument>

namespace {

class QtPdfDocument : public PdfDocument
{
public:
    bool load(const QString &path) override
    {
        return m_document.load(path) == QPdfDocument::NoError && m_document.status() == QPdfDocument::Ready;
    }
    void close() override { m_document.close(); }
    int pageCount() const override { return m_document.pageCount(); }
    QSizeF pageSize(int page) const override { return m_document.pageSize(page); }
    QImage render(int page, const QSize &size) override { return m_document.render(page, size); }

private:
    QPdfDocument m_document;
};

} // namespace

extern "C" Q_DECL_EXPORT PdfDocument *thermviewpdf_newDocument()
{
    return new QtPdfDocument;
}
