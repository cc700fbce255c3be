// The worksheet file: its pages in the layout asked for, and the answer key when asked.
#include "Worksheet.h"

#include "Identity.h"
#include "NameApplication.h"
#include "PaperTexts.h"
#include "PdfFile.h"
#include "Translation.h"
#include "U_TavenicRings.h"

#include <cstdio>
#include <string>

namespace {

// The page Print would send for the window as it is now. The window is never shown, so its
// normal look is not put back.
void AddPrintedPage(TPdfFile& file, TForm1& form) {
    form.EnterPrintLook();
    file.AddPage(form);
}

// The paper asked for, else the system's: A4 for a size the pages are not laid out for, with
// the notice that says so in notice.
TPaper PaperOf(const WorksheetOrder& order, std::string& notice) {
    if (order.paper) return *order.paper;
    // libpaper gives the sizes it knows in lower case.
    const std::string name = SystemPaperName();
    if (name == "a4") return TPaper::A4;
    if (name == "letter") return TPaper::Letter;
    notice = Fill(Translate("Worksheet", kPaperNotSupported), {name});
    return TPaper::A4;
}

// Writes the pages; the paper's notice only once they are written, so that a failure stays
// the one line that says what went wrong.
void WritePages(const WorksheetOrder& order, TForm1& form) {
    std::string notice;
    TPdfFile file(PaperOf(order, notice), kProgramTitle);
    if (order.layout == WorksheetLayout::Window)
        AddPrintedPage(file, form);
    else
        AddHandout(file);
    if (order.answers) AddAnswerKey(file);
    file.Save(order.file);
    if (!notice.empty()) std::fprintf(stderr, "%s: %s\n", kProgramName, notice.c_str());
}

} // namespace

int WriteWorksheet(const WorksheetOrder& order, int argc, char** argv) {
    TApplication application;
    Application = &application;
    NameApplication(application);
    // Its one line of failure, or nothing, is all a run from cron should mail.
    application.ToolkitWarnings = false;
    // Drawn into memory only: over SSH, from cron, with no display at all.
    application.Offscreen = true;
    Application->Initialize(argc, argv);
    TForm1* form = nullptr;
    Application->CreateForm(form);
    int status = 0;
    try {
        WritePages(order, *form);
    } catch (const std::exception& error) {
        const std::string file =
            order.file == "-" ? Translate("Worksheet", "standard output") : order.file;
        const std::string line =
            Fill(Translate("Worksheet", "%1: cannot write the worksheet to %2: %3"),
                 {kProgramName, file, error.what()});
        std::fprintf(stderr, "%s\n", line.c_str());
        status = 1;
    }
    Application->DestroyForms();
    Application = nullptr;
    return status;
}
