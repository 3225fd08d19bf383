// The PDF module: the built-in viewer's documents on Qt PDF (PDFium and the
// image codecs it brings). Loaded by PdfDocument::create.

#include "settings/pdfdocument.h"

#include "filedoor.h"

#include <QFile>
#include <QPdfDocument>

namespace {

class QtPdfDocument : public PdfDocument
{
public:
    ~QtPdfDocument() override { close(); }

    bool load(const QString &path) override
    {
        close();
        // The document reads what the door opened (a regular file or a link
        // to one; a named pipe or a device is refused at once), and keeps
        // reading it while its pages are drawn.
        if (!FileDoor::openRegular(m_file, path))
            return false;
        m_document.load(&m_file); // a device FileDoor::openRegular opened
        return m_document.error() == QPdfDocument::NoError && m_document.status() == QPdfDocument::Ready;
    }
    void close() override
    {
        m_document.close();
        m_file.close();
    }
    int pageCount() const override { return m_document.pageCount(); }
    QSizeF pageSize(int page) const override { return m_document.pageSize(page); }
    QImage render(int page, const QSize &size) override { return m_document.render(page, size); }

private:
    QFile m_file; // outlives the document, which reads it
    QPdfDocument m_document;
};

} // namespace

extern "C" Q_DECL_EXPORT PdfDocument *thermviewpdf_newDocument()
{
    return new QtPdfDocument;
}
