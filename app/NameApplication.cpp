/*
 * Copies the shared identity constants into the application object, before Initialize runs.
 */
#include "NameApplication.h"

#include "Identity.h"

void NameApplication(TApplication& application) {
    application.Title = kProgramTitle;
    application.ProgramName = kProgramName;
    application.DesktopFileName = kAppId;
}
