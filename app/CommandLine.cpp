// The program's own command line: --help and --version, and refusing arguments nobody knows.
#include "CommandLine.h"

#include "Identity.h"

#include <ostream>
#include <string_view>

namespace {

constexpr int kUsageError = 2;

void PrintHelp(std::ostream& out) {
    out << "Usage: " << kProgramName << " [QT-OPTION]...\n"
        << "   or: " << kProgramName << " --help | --version\n"
        << kProgramTitle
        << ": put the digits 1 to 9 into five interlaced rings so that every ring has the\n"
           "same sum. Solve shows the solutions; Print prints a worksheet on the default "
           "printer.\n\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n\n"
           "Qt's standard options (-display, -platform, -style, ...) are accepted too.\n"
        << "The manual page " << kProgramName << "(6) tells more.\n";
}

} // namespace

std::optional<int> AnswerInformationOptions(int argc, const char* const* argv, std::ostream& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp(out);
            return 0;
        }
        if (arg == "--version") {
            out << kProgramName << ' ' << kProgramVersion << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> RejectUnknownArguments(int argc, const char* const* argv, std::ostream& err) {
    if (argc < 2) return std::nullopt;
    const std::string_view arg = argv[1];
    err << kProgramName << ": " << (arg.starts_with('-') ? "unknown option" : "unexpected argument")
        << " '" << arg << "'\n"
        << "Try '" << kProgramName << " --help' for more information.\n";
    return kUsageError;
}
