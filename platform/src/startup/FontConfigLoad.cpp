// Fontconfig's configuration, read on a second thread while Qt starts.
#include "FontConfigLoad.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

namespace {

// The CPUs this process may run on, which taskset, cgroups and containers narrow.
int UsableCpus() {
    cpu_set_t usable;
    return sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
}

} // namespace

// FcInit loads the default configuration once per process; Qt's later call finds it loaded.
FontConfigLoad::FontConfigLoad() {
    if (UsableCpus() > 1) reader_ = std::jthread([] { FcInit(); });
}

bool FontConfigLoad::Wait() {
    if (!reader_.joinable()) return false;
    reader_.join();
    return true;
}
