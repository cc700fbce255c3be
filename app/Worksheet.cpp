#include "Worksheet.h"

#include "AnswerKey.h"
#include "Identity.h"
#include "PdfFile.h"
#include "U_TavenicRings.h"

#include <cstdio>
#include <string>

namespace {

// The page Print would send for the window as it is now.
void AddPrintedPage(TPdfFile& file) {
    Form1->EnterPrintLook();
    file.AddPage(*Form1);
    Form1->LeavePrintLook();
}

void WritePages(const WorksheetOrder& order) {
    TPdfFile file(order.paper, kProgramTitle);
    AddPrintedPage(file);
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
    Application->CreateForm(Form1);
    int status = 0;
    try {
        WritePages(order);
    } catch (const std::exception& error) {
        const std::string file = order.file == "-" ? "standard output" : order.file;
        std::fprintf(stderr, "%s: cannot write the worksheet to %s: %s\n", kProgramName,
                     file.c_str(), error.what());
        status = 1;
    }
    Application->DestroyForms();
    Form1 = nullptr;
    Application = nullptr;
    return status;
}
