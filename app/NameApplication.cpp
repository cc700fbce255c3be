// The program's name, class and desktop entry handed to the application object.
#include "NameApplication.h"

#include "Identity.h"

void NameApplication(TApplication& application) {
    application.Title = kProgramTitle;
    application.ProgramName = kProgramName;
    application.DesktopFileName = kAppId;
}
