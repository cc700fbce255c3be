// Pages printed to a PDF file instead of a printer, and pages drawn for it.
#pragma once

#include "Forms.h"

#include <memory>
#include <string>

enum class TPaper { A4, Letter };

// The name of the paper the system sets for documents, as libpaper gives it: PAPERSIZE, then
// its settings file (/etc/papersize, or the file PAPERCONF names), then its built-in default.
// In lower case for a size libpaper knows ("a4", "letter", "a5"), else as written there.
std::string SystemPaperName();

// A PDF document of pages, each a form's client area exactly as Print puts it on paper, on
// paper of the given size without margins.
class TPdfFile {
public:
    // title names the document.
    TPdfFile(TPaper paper, const std::string& title);
    ~TPdfFile();
    TPdfFile(const TPdfFile&) = delete;
    TPdfFile& operator=(const TPdfFile&) = delete;

    // The form as it looks now, in its designed print look whatever is selected or focused.
    void AddPage(TForm& form);
    // Starts a page drawn by the caller and returns its canvas: the whole page from its
    // top-left, in pixels of 96 to the inch, drawn as vector lines and text. This canvas and
    // the ones PageArea gives are valid until the next page is added or the file is saved.
    TCanvas& AddDrawnPage();
    // A canvas over part of the page AddDrawnPage started last: width by height pixels of its
    // own, each `scale` page pixels wide, with its top-left at (left, top) in page pixels. What
    // it draws is cut off at its edges.
    TCanvas& PageArea(double left, double top, int width, int height, double scale);
    // Writes the document to path, or to standard output for "-". An existing file is replaced
    // only by the whole new one, and a failed write leaves the old file as it was and no new
    // file behind (a device or pipe is written straight). A closed pipe is a failure, not a
    // signal. Throws Exception with the system's reason the file could not be written.
    void Save(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
