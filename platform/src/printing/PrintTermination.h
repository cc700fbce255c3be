// The program's end waits for the prints under way.
#pragma once

// From the first call on, a terminating signal (SIGTERM, SIGINT, SIGHUP) or exit() (as when the
// display is lost) while a print is under way first ends the print and waits a moment for its
// job to be cancelled; without a print, a signal ends the program as it always would. Call on
// the user-interface thread; later calls do nothing.
void EndPrintsBeforeTermination();
