// The toolkit's own command line options, as Qt's libraries and its X plugin read them.
#include "ToolkitOptions.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

// Tells the toolkit's options from other command line words, and lists those options by prefix.
// Both functions work from the two tables of names, kept with a single dash: ReadToolkitOption
// strips a second dash before it looks a word up, and ToolkitOptionsStartingWith adds one to each
// name it offers.
constexpr std::array<std::string_view, 16> kWithValue{"-platform",
                                                      "-platformpluginpath",
                                                      "-platformtheme",
                                                      "-plugin",
                                                      "-qwindowgeometry",
                                                      "-geometry",
                                                      "-qwindowicon",
                                                      "-icon",
                                                      "-qwindowtitle",
                                                      "-title",
                                                      "-session",
                                                      "-style",
                                                      "-stylesheet",
                                                      "-display",
                                                      "-name",
                                                      "-visual"};
constexpr std::array<std::string_view, 6> kAlone{"-reverse", "-testability", "-dograb",
                                                 "-nograb",  "-widgetcount", "-qdevel"};
// Options that also take their value after an equals sign, in the same word.
constexpr std::array<std::string_view, 2> kJoined{"-style=", "-stylesheet="};

template <std::size_t N> bool In(const std::array<std::string_view, N>& names, std::string_view w) {
    return std::find(names.begin(), names.end(), w) != names.end();
}

} // namespace

ToolkitOption ReadToolkitOption(int argc, const char* const* argv, int i) {
    // The word is read before any comparison with argc, so i must already index a real argument.
    std::string_view word = argv[i];
    // Only one dash goes: "--style" is looked up as "-style", but "---style" becomes "--style" and
    // matches nothing.
    if (word.starts_with("--")) word.remove_prefix(1);
    if (In(kAlone, word)) return ToolkitOption::Whole;
    // "-style=x" is complete in one word; a bare "-style=" fails the size test, matches no table
    // either and ends as NotOne.
    for (std::string_view joined : kJoined)
        if (word.starts_with(joined) && word.size() > joined.size()) return ToolkitOption::Whole;
    // The next word counts as the value whatever it looks like, even another option.
    if (In(kWithValue, word))
        return i + 1 < argc ? ToolkitOption::WithValue : ToolkitOption::MissingValue;
    return ToolkitOption::NotOne;
}

std::vector<std::string> ToolkitOptionsStartingWith(std::string_view start) {
    std::vector<std::string> found;
    const auto take = [&](std::string_view name) {
        // The prefix is compared with the two-dash form: "--st" finds "--style" and
        // "--stylesheet", "-st" finds nothing, and an empty start finds every name.
        const std::string twoDashes = "-" + std::string(name);
        if (twoDashes.starts_with(start)) found.push_back(twoDashes);
    };
    std::for_each(kWithValue.begin(), kWithValue.end(), take);
    std::for_each(kAlone.begin(), kAlone.end(), take);
    // Merges the matches of both tables into one alphabetical list.
    std::sort(found.begin(), found.end());
    return found;
}
