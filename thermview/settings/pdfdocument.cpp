#include "pdfdocument.h"

#include <runtimemodule.h>

std::unique_ptr<PdfDocument> PdfDocument::create(QString *error)
{
    const auto make = reinterpret_cast<ThermviewPdfNewDocument>(
        RuntimeModule::resolve(THERMVIEW_PDF_MODULE, "thermviewpdf_newDocument", error));
    return std::unique_ptr<PdfDocument>(make ? make() : nullptr);
}
