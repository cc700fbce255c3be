#include "Worksheet.h"

#include "AnswerKey.h"
#include "Identity.h"
#include "NameApplication.h"
#include "PdfFile.h"
#include "Translation.h"
#include "U_TavenicRings.h"

#include <cstdio>
#include <string>

namespace {

// The page Print would send for the window as it is now.
void AddPrintedPage(TPdfFile& file, TForm1& form) {
    form.EnterPrintLook();
    file.AddPage(form);
    form.LeavePrintLook();
}

void WritePages(const WorksheetOrder& order, TForm1& form) {
    TPdfFile file(order.paper, kProgramTitle);
    AddPrintedPage(file, form);
    if (order.answers) AddAnswerKey(file);
    file.Save(order.file);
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
