// Pages written to a PDF file: windows rendered as printed, and pages drawn on the page canvas.
#include "PdfFile.h"

#include "LayerAccess.h"
#include "PageRendering.h"
#include "QtConvert.h"
#include "WholeFile.h"

#include <string_view>

namespace {

// Collects pages in one PdfPages object, either rendered from a form or drawn by the caller on a
// returned canvas; nothing is written until Save finishes the document and sends its bytes on.
Paper PaperOf(TPaper paper) {
    Paper size; // A4
    if (paper == TPaper::Letter) {
        size.width = 215.9;
        size.length = 279.4;
    }
    return size;
}

} // namespace

struct TPdfFile::Impl {
    Impl(TPaper paper, const std::string& title) : pages(PaperOf(paper), ToQString(title)) {}
    PdfPages pages;
};

TPdfFile::TPdfFile(TPaper paper, const std::string& title)
    : impl_(std::make_unique<Impl>(paper, title)) {}

TPdfFile::~TPdfFile() = default;

void TPdfFile::AddPage(TForm& form) { impl_->pages.Add(PlatformAccess::Widget(form)); }

TCanvas& TPdfFile::AddDrawnPage() { return impl_->pages.AddDrawn(); }

TCanvas& TPdfFile::PageArea(double left, double top, int width, int height, double scale) {
    return impl_->pages.Area(left, top, width, height, scale);
}

void TPdfFile::Save(const std::string& path) {
    const QByteArray pdf = impl_->pages.Finish();
    // The view borrows pdf's buffer, so pdf must outlive the write; the explicit size keeps zero
    // bytes inside the PDF from cutting it short.
    const std::string_view bytes(pdf.constData(), size_t(pdf.size()));
    // Only the exact path "-" means standard output; "./-" still names a file.
    if (path == "-")
        WriteToStandardOutput(bytes);
    else
        WriteWholeFile(path, bytes);
}
