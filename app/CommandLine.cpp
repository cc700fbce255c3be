// The program's own command line: --help, --version, the worksheet's options, and refusals.
#include "CommandLine.h"

#include "Identity.h"
#include "ToolkitOptions.h"
#include "Translation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Exit statuses: 2 for a refused command line, 1 for an answer that could not be written out.
constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

// Whether all of text reached the stream.
bool Write(std::FILE* to, const std::string& text) {
    // fputs may only fill the buffer, so a full disk can first show at the flush. Both results
    // count, and the flush runs even after a failed fputs.
    const bool written = std::fputs(text.c_str(), to) >= 0;
    return std::fflush(to) == 0 && written;
}

// The program's own long options: a word may name one by a beginning no other option shares.
constexpr std::array<std::string_view, 5> kLongOptions{"--answers", "--help", "--paper",
                                                       "--version", "--worksheet"};

bool IsLongOption(std::string_view name) {
    return std::find(kLongOptions.begin(), kLongOptions.end(), name) != kLongOptions.end();
}

// The option a word's name (the word up to any '=') stands for: the name itself when whole,
// or the one long option of the program's own it begins, as getopt_long takes it. A beginning
// of several options, the toolkit's among them (they are taken only whole, but the user may
// have meant one), gives nothing and the refusal that names them all in ambiguity.
std::string FullName(std::string_view name, std::string& ambiguity) {
    if (!name.starts_with("--") || name.size() == 2 || IsLongOption(name)) return std::string(name);
    std::vector<std::string> choices = ToolkitOptionsStartingWith(name);
    for (std::string_view option : kLongOptions)
        if (option.starts_with(name)) choices.emplace_back(option);
    if (choices.size() == 1 && IsLongOption(choices.front())) return choices.front();
    if (choices.size() <= 1) return std::string(name); // unknown, and refused as written
    std::sort(choices.begin(), choices.end());
    ambiguity = Fill(Translate("CommandLine", "option '%1' is ambiguous; possibilities:"),
                     {std::string(name)});
    for (const std::string& choice : choices) ambiguity += " '" + choice + "'";
    return {};
}

std::string Version() {
    return std::string(kProgramName) + ' ' + kProgramVersion + "\n" + "Copyright (C) " +
           kProgramCopyright + "\n" +
           Translate("CommandLine",
                     "License MIT <https://opensource.org/licenses/MIT>.\n"
                     "This is free software: you are free to change and redistribute it.\n"
                     "There is NO WARRANTY, to the extent permitted by law.\n");
}

std::string Help() {
    return Fill(Translate("CommandLine",
                          "Usage: %1 [QT-OPTION]...\n"
                          "   or: %1 --worksheet FILE [--answers] [--paper a4|letter] "
                          "[--layout handout|window]\n"
                          "   or: %1 --help | --version\n"
                          "%2: put the digits 1 to 9 into five interlaced rings so that every "
                          "ring has the\n"
                          "same sum. Solve shows the solutions; Print prints a worksheet on the "
                          "default printer.\n\n"
                          "      --worksheet FILE  write the worksheet to the PDF file FILE (- "
                          "for standard\n"
                          "                        output) instead of opening the window; needs "
                          "no display\n"
                          "                        and no printer\n"
                          "      --answers         add the answer key after the worksheet\n"
                          "      --paper PAPER     the worksheet's paper, a4 or letter; the "
                          "system's paper\n"
                          "                        (PAPERSIZE, /etc/papersize) by default\n"
                          "      --layout LAYOUT   handout (the default), a page for pupils to "
                          "write on, or\n"
                          "                        window, the page Print prints\n"
                          "  -h, --help            show this help and exit\n"
                          "      --version         show the version and exit\n\n"
                          "Qt's standard options (-display, -platform, -style, ...) are "
                          "accepted too.\n"
                          "The manual page %1(6) tells more.\n"),
                {kProgramName, kProgramTitle});
}

// The refusal goes out as well as it can: a stream that cannot take it leaves the status.
int Refuse(std::FILE* err, const std::string& why, bool hint = true) {
    const std::string name = kProgramName;
    Write(err, name + ": " + why + "\n" +
                   (hint ? Fill(Translate("CommandLine", "Try '%1 --help' for more information."),
                                {name}) +
                               "\n"
                         : ""));
    return kUsageError;
}

int RefuseWord(std::FILE* err, std::string_view word) {
    return Refuse(err, word.starts_with('-')
                           ? Fill(Translate("CommandLine", "unknown option '%1'"), {word})
                           : Fill(Translate("CommandLine", "unexpected argument '%1'"), {word}));
}

std::string Lower(std::string text) {
    // The parameter is unsigned char because tolower is undefined for the negative values a plain
    // char can hold, as in file names beyond ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool IsInformation(std::string_view name) {
    return name == "--help" || name == "-h" || name == "--version";
}

// Whether two information options ask for the same answer: -h is --help.
bool SameAnswer(std::string_view a, std::string_view b) {
    const auto help = [](std::string_view name) { return name == "-h" ? "--help" : name; };
    return help(a) == help(b);
}

// Takes the value of --worksheet, --layout or --paper into the order; the refusal's words when
// it is not one the option takes.
std::string TakeValue(const std::string& name, const std::string& value,
                      WorksheetOrder& worksheet) {
    if (name == "--worksheet") {
        if (value.empty())
            return Fill(Translate("CommandLine", "option '%1' needs a file name"), {name});
        worksheet.file = value;
    } else if (name == "--layout") {
        if (Lower(value) != "handout" && Lower(value) != "window")
            return Fill(Translate("CommandLine", "unknown layout '%1' (handout or window)"),
                        {value});
        worksheet.layout =
            Lower(value) == "window" ? WorksheetLayout::Window : WorksheetLayout::Handout;
    } else if (Lower(value) == "a4" || Lower(value) == "letter") {
        worksheet.paper = Lower(value) == "a4" ? TPaper::A4 : TPaper::Letter;
    } else {
        return Fill(Translate("CommandLine", "unknown paper '%1' (a4 or letter)"), {value});
    }
    return {};
}

// Writes the answer to --help or --version: the exit status.
int Answer(std::FILE* out, std::FILE* err, const std::string& answer) {
    if (Write(out, answer == "--version" ? Version() : Help())) return 0;
    const int error = errno;
    Write(err, Fill(Translate("CommandLine", "%1: cannot write to standard output: %2"),
                    {kProgramName, std::strerror(error)}) +
                   "\n");
    return kWriteError;
}

} // namespace

std::optional<int> ReadCommandLine(int argc, const char* const* argv, std::FILE* out,
                                   std::FILE* err, WorksheetOrder& worksheet) {
    std::string answer; // --help or --version, once seen
    std::string other;  // the first of the other options of our own, for a refusal
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--") {
            // The program takes no operands: what follows is no option, nor anything else.
            if (i + 1 < argc)
                return Refuse(
                    err, Fill(Translate("CommandLine", "unexpected argument '%1'"), {argv[i + 1]}));
            break;
        }
        switch (ReadToolkitOption(argc, argv, i)) {
        case ToolkitOption::WithValue:
            ++i;
            continue;
        case ToolkitOption::Whole:
            continue;
        case ToolkitOption::MissingValue:
            return Refuse(err, Fill(Translate("CommandLine", "option '%1' needs a value"), {word}));
        case ToolkitOption::NotOne:
            break;
        }
        // A long option may carry its value in the same word: --paper=letter.
        const std::size_t equals = word.starts_with("--") ? word.find('=') : word.npos;
        std::string ambiguity;
        const std::string name = FullName(word.substr(0, equals), ambiguity);
        if (name.empty()) return Refuse(err, ambiguity);
        const bool joined = equals != word.npos;
        if (name == "--worksheet" || name == "--paper" || name == "--layout") {
            if (!joined && i + 1 >= argc)
                return Refuse(err,
                              Fill(Translate("CommandLine", "option '%1' needs a value"), {name}));
            const std::string value = joined ? std::string(word.substr(equals + 1)) : argv[++i];
            const std::string refusal = TakeValue(name, value, worksheet);
            if (!refusal.empty()) return Refuse(err, refusal);
        } else if (name == "--answers" || IsInformation(name)) {
            if (joined)
                return Refuse(
                    err, Fill(Translate("CommandLine", "option '%1' doesn't allow an argument"),
                              {name}));
            if (name == "--answers") {
                worksheet.answers = true;
            } else if (answer.empty() || SameAnswer(answer, name)) {
                // Asked twice, the same answer is given once, as GNU programs give it.
                if (answer.empty()) answer = name;
                continue;
            }
        } else {
            return RefuseWord(err, word);
        }
        if (other.empty()) other = name;
    }
    if (!answer.empty() && !other.empty())
        return Refuse(err,
                      Fill(Translate("CommandLine", "option '%1' cannot be combined with '%2'"),
                           {answer, other}));
    if (worksheet.file.empty() && !other.empty() && other != "--worksheet")
        return Refuse(err,
                      Fill(Translate("CommandLine", "option '%1' needs --worksheet"), {other}));
    if (worksheet.file == "-" && isatty(fileno(out)))
        return Refuse(
            err,
            Fill(Translate("CommandLine", "the worksheet is a PDF file, not written to a terminal; "
                                          "redirect standard output to a file or a pipe"),
                 {}),
            false);
    if (answer.empty()) return std::nullopt;
    return Answer(out, err, answer);
}
