// The program's own command line: --help and --version, and refusing arguments nobody knows.
#include "CommandLine.h"

#include "Identity.h"
#include "ToolkitOptions.h"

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
    help += "   or: " + name + " --worksheet FILE [--answers] [--paper a4|letter]\n";
    help += "   or: " + name + " --help | --version\n";
    help += std::string(kProgramTitle) +
            ": put the digits 1 to 9 into five interlaced rings so that every ring has the\n"
            "same sum. Solve shows the solutions; Print prints a worksheet on the default "
            "printer.\n\n"
            "      --worksheet FILE  write the worksheet, as Print prints it, to the PDF file\n"
            "                        FILE (- for standard output) instead of opening the window;\n"
            "                        needs no display and no printer\n"
            "      --answers         add the answer key: a page for each solution\n"
            "      --paper PAPER     the worksheet's paper, a4 (the default) or letter\n"
            "  -h, --help            show this help and exit\n"
            "      --version         show the version and exit\n\n"
            "Qt's standard options (-display, -platform, -style, ...) are accepted too.\n";
    help += "The manual page " + name + "(6) tells more.\n";
    return help;
}

int Refuse(std::FILE* err, const std::string& why) {
    const std::string name = kProgramName;
    Write(err, name + ": " + why + "\nTry '" + name + " --help' for more information.\n");
    return kUsageError;
}

int RefuseWord(std::FILE* err, std::string_view word) {
    return Refuse(err,
                  std::string(word.starts_with('-') ? "unknown option" : "unexpected argument") +
                      " '" + std::string(word) + "'");
}

} // namespace

std::optional<int> ReadCommandLine(int argc, const char* const* argv, std::FILE* out,
                                   std::FILE* err, WorksheetOrder& worksheet) {
    std::string_view answer;          // --help or --version, once seen
    std::string_view worksheetOption; // the first of --answers and --paper, for a refusal
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--") {
            // The program takes no operands: what follows is no option, nor anything else.
            if (i + 1 < argc)
                return Refuse(err, "unexpected argument '" + std::string(argv[i + 1]) + "'");
            break;
        }
        switch (ReadToolkitOption(argc, argv, i)) {
        case ToolkitOption::WithValue:
            ++i;
            continue;
        case ToolkitOption::Whole:
            continue;
        case ToolkitOption::MissingValue:
            return Refuse(err, "option '" + std::string(word) + "' needs a value");
        case ToolkitOption::NotOne:
            break;
        }
        if (word == "--worksheet" || word == "--paper") {
            if (i + 1 >= argc)
                return Refuse(err, "option '" + std::string(word) + "' needs a value");
            const std::string value = argv[++i];
            if (word == "--worksheet") {
                if (value.empty()) return Refuse(err, "option '--worksheet' needs a file name");
                worksheet.file = value;
            } else if (value == "a4" || value == "letter") {
                worksheet.paper = value == "a4" ? TPaper::A4 : TPaper::Letter;
                if (worksheetOption.empty()) worksheetOption = word;
            } else {
                return Refuse(err, "unknown paper '" + value + "' (a4 or letter)");
            }
            continue;
        }
        if (word == "--answers") {
            worksheet.answers = true;
            if (worksheetOption.empty()) worksheetOption = word;
            continue;
        }
        const bool information = word == "--help" || word == "-h" || word == "--version";
        if (!information || !answer.empty()) return RefuseWord(err, word);
        answer = word;
    }
    if (!answer.empty() && (!worksheet.file.empty() || !worksheetOption.empty()))
        return RefuseWord(err, answer);
    if (worksheet.file.empty() && !worksheetOption.empty())
        return Refuse(err, "option '" + std::string(worksheetOption) + "' needs --worksheet");
    if (answer.empty()) return std::nullopt;
    Write(out, answer == "--version" ? std::string(kProgramName) + ' ' + kProgramVersion + '\n'
                                     : Help());
    return 0;
}
