// The program's entry: the command line, then the worksheet or the window.
#include "TavenicRings.h"

#include "CommandLine.h"
#include "Identity.h"
#include "NameApplication.h"
#include "StandardStreams.h"
#include "Translation.h"
#include "U_TavenicRings.h"
#include "Worksheet.h"

#include <cstdio>

int TavenicRings(int argc, char** argv) {
    HoldClosedStandardStreams();
    // Next, so that even the command line's answers are in the user's language.
    UseTranslations(kProgramName);
    WorksheetOrder worksheet;
    if (const auto status = ReadCommandLine(argc, argv, stdout, stderr, worksheet)) return *status;
    if (!worksheet.file.empty()) return WriteWorksheet(worksheet, argc, argv);
    TApplication application;
    Application = &application;
    NameApplication(application);
    // The toolkit keeps a reference to argc: this parameter outlives the application object.
    Application->Initialize(argc, argv);
    Application->CreateForm(Form1);
    const int status = Application->Run();
    Application->DestroyForms();
    Form1 = nullptr;
    Application = nullptr;
    return status;
}
