// Opening libcups at the first print: it pulls in many libraries that start-up does not need,
// and a machine without it can still run the program.
#include "CupsLibrary.h"

#include "Exception.h"
#include "Translation.h"

#include <dlfcn.h>
#include <optional>

namespace {

constexpr const char* kLibcups = "libcups.so.2";

// At most one of cups and failure is set. With neither, the next OpenCups tries to load the
// library under name.
struct Loaded {
    std::string name = kLibcups;
    std::optional<Cups> cups;
    std::optional<std::string> failure;
};

Loaded& Library() {
    static Loaded loaded;
    return loaded;
}

// why may be null, as dlerror's answer can be, and is then replaced by a translated "unknown
// reason".
std::string NotAvailable(const char* why) {
    return Fill(Translate("Printing", "Printing is not available: the print system's library "
                                      "could not be loaded (%1)."),
                {why ? why : Translate("Printing", "unknown reason")});
}

} // namespace

const Cups& OpenCups() {
    Loaded& loaded = Library();
    if (loaded.cups) return *loaded.cups;
    if (loaded.failure) throw Exception(*loaded.failure);
    // RTLD_NOW makes unresolved symbols fail here, where they become an Exception, rather than at
    // some later call in the middle of a print. RTLD_LOCAL keeps the library's symbols out of the
    // look-ups of libraries loaded afterwards.
    void* library = dlopen(loaded.name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        loaded.failure = NotAvailable(dlerror());
        throw Exception(*loaded.failure);
    }
    // Filled in a local first: loaded.cups is set only once each look-up has succeeded, so a
    // half-filled table is never handed out.
    Cups cups;
// One look-up, with the symbol's text and the pointer's type both made from the same name. The
// message is built before dlclose, which may replace or clear what dlerror reports.
#define TAVENIC_CUPS_LOOKUP(name)                                                                  \
    cups.name = reinterpret_cast<decltype(cups.name)>(dlsym(library, #name));                      \
    if (!cups.name) {                                                                              \
        loaded.failure = NotAvailable(dlerror());                                                  \
        dlclose(library);                                                                          \
        throw Exception(*loaded.failure);                                                          \
    }
    TAVENIC_CUPS_FUNCTIONS(TAVENIC_CUPS_LOOKUP)
#undef TAVENIC_CUPS_LOOKUP
    loaded.cups = cups;
    return *loaded.cups;
}

// Forgets the earlier outcome, a remembered failure included, so that the next OpenCups tries
// again. References that OpenCups returned before end with the reset and must not be used
// afterwards; the library opened earlier is not closed.
void SetPrintLibraryName(const std::string& name) {
    Loaded& loaded = Library();
    loaded.name = name.empty() ? kLibcups : name;
    loaded.cups.reset();
    loaded.failure.reset();
}

bool CupsTried() {
    const Loaded& loaded = Library();
    return loaded.cups || loaded.failure;
}
