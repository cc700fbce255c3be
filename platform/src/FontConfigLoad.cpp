// Fontconfig's configuration, read on a second thread while Qt starts.
#include "FontConfigLoad.h"

#include <fontconfig/fontconfig.h>

// FcInit loads the default configuration once per process; Qt's later call finds it loaded.
FontConfigLoad::FontConfigLoad() : reader_([] { FcInit(); }) {}

void FontConfigLoad::Wait() {
    if (reader_.joinable()) reader_.join();
}
