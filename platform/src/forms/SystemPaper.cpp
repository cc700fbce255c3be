// The system's paper, through libpaper, so that its rules are the ones every other tool
// follows rather than a reading of its files of our own.
#include "PdfFile.h"

#include <cstdlib>
#include <memory>
#include <paper.h>

std::string SystemPaperName() {
    paperinit();
    const std::unique_ptr<char, decltype(&std::free)> chosen(systempapername(), &std::free);
    // No name from the environment or the settings file: libpaper's own default stands.
    const char* name = chosen ? chosen.get() : defaultpapername();
    std::string paper = name ? name : "";
    paperdone();
    return paper;
}
