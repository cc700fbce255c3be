// The program's own command line: --help and --version, and refusing arguments nobody knows.
#include "CommandLine.h"

#include "Identity.h"

#include <string>
#include <string_view>

namespace {

constexpr int kUsageError = 2;

void Write(std::FILE* to, const std::string& text) {
    std::fputs(text.c_str(), to);
    std::fflush(to);
}

std::string Help() {
    const std::string name = kProgramName;
    std::string help;
    help += "Usage: " + name + " [QT-OPTION]...\n";
    help += "   or: " + name + " --help | --version\n";
    help += std::string(kProgramTitle) +
            ": put the digits 1 to 9 into five interlaced rings so that every ring has the\n"
            "same sum. Solve shows the solutions; Print prints a worksheet on the default "
            "printer.\n\n"
            "  -h, --help     show this help and exit\n"
            "      --version  show the version and exit\n\n"
            "Qt's standard options (-display, -platform, -style, ...) are accepted too.\n";
    help += "The manual page " + name + "(6) tells more.\n";
    return help;
}

} // namespace

std::optional<int> AnswerInformationOptions(int argc, const char* const* argv, std::FILE* out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Write(out, Help());
            return 0;
        }
        if (arg == "--version") {
            Write(out, std::string(kProgramName) + ' ' + kProgramVersion + '\n');
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> RejectUnknownArguments(int argc, const char* const* argv, std::FILE* err) {
    if (argc < 2) return std::nullopt;
    const std::string_view arg = argv[1];
    const std::string name = kProgramName;
    Write(err, name + ": " + (arg.starts_with('-') ? "unknown option" : "unexpected argument") +
                   " '" + std::string(arg) + "'\n" + "Try '" + name +
                   " --help' for more information.\n");
    return kUsageError;
}
