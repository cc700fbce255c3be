/*
 * Gathers pages into one PDF and writes it out in a single step at the end. AddPage() takes a
 * form's widget, while AddDrawnPage() and PageArea() hand back a canvas to draw on; all feed the
 * same PdfPages. Save() finishes the document and picks a way of writing that suits the target.
 */
#include "PdfFile.h"

#include "Access.h"
#include "PageRendering.h"
#include "QtConvert.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

Paper PaperOf(TPaper paper) {
    Paper size; // A4
    if (paper == TPaper::Letter) {
        size.width = 215.9;
        size.length = 279.4;
    }
    return size;
}

void WriteToStandardOutput(const QByteArray& pdf) {
    // The flush matters because fwrite may only have filled stdio's buffer, so a full disk or
    // closed pipe can show up only here.
    if (std::fwrite(pdf.constData(), 1, size_t(pdf.size()), stdout) != size_t(pdf.size()) ||
        std::fflush(stdout) != 0)
        throw Exception(std::strerror(errno));
}

// A device or a pipe cannot be replaced by renaming, nor need it be.
void WriteStraight(const QString& path, const QByteArray& pdf) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.flush())
        throw Exception(ToStdString(file.errorString()));
}

void WriteReplacing(const QString& path, const QByteArray& pdf) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw Exception(ToStdString(file.errorString()));
    // The result needs no check here: QSaveFile remembers a write error and commit() then fails,
    // leaving an existing file as it was.
    file.write(pdf);
    if (!file.commit()) throw Exception(ToStdString(file.errorString()));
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
    // Finished before any target is opened, so a failure here leaves the old file untouched.
    const QByteArray pdf = impl_->pages.Finish();
    const QString file = ToQString(path);
    const QFileInfo info(file);
    if (path == "-")
        WriteToStandardOutput(pdf);
    else if (info.exists() && !info.isFile())
        WriteStraight(file, pdf);
    else
        WriteReplacing(file, pdf);
}
