// The language a locale chooses, the pseudo-language's texts and the filling of placeholders.
#include "PlatformTesting.h"
#include "Translation.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// One environment and the language it must lead to. A variable that is absent from the map counts
// as unset, which differs from one set to an empty text.
struct LocaleCase {
    const char* name;
    std::map<std::string, std::string> variables;
    std::string chosen;
};

// The program has these; English is the source.
bool Has(const std::string& language) {
    // The match is exact: pt_PT is not had although pt_BR is, and de_AT counts only once it has
    // been cut down to de. English is left out, so "en_GB:de" can give "en" only if English is
    // recognised without asking here.
    for (const char* had : {"de", "fr", "pt_BR", "ja", "qps"})
        if (language == had) return true;
    return false;
}

TEST(Translation, TheLocaleChoosesTheFirstListedLanguageThatIsHad) {
    const LocaleCase cases[] = {
        {"nothing set", {}, "en"},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"a modifier", {{"LANG", "de_DE.UTF-8@euro"}}, "de"},
        {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "fr"},
        {"LC_ALL over all", {{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, "ja"},
        {"LANGUAGE over the locale", {{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"the first had of a list", {{"LANGUAGE", "sv:nb:ja:de"}, {"LANG", "de_DE"}}, "ja"},
        {"empty entries", {{"LANGUAGE", "::de"}, {"LANG", "sv_SE"}}, "de"},
        {"a country falls back to its language",
         {{"LANGUAGE", "de_AT"}, {"LANG", "C.UTF-8"}},
         "de"},
        {"a language never to another country", {{"LANGUAGE", "pt_PT"}, {"LANG", "pt_PT"}}, "en"},
        {"its country", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"English first wins", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE"}}, "en"},
        {"English locale", {{"LANG", "en_US.UTF-8"}}, "en"},
        {"plain C ignores LANGUAGE", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, "en"},
        {"POSIX ignores LANGUAGE", {{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, "en"},
        {"C.UTF-8 honours LANGUAGE", {{"LANGUAGE", "ja"}, {"LANG", "C.UTF-8"}}, "ja"},
        {"C.UTF-8 alone", {{"LANG", "C.UTF-8"}}, "en"},
        {"LANGUAGE without a locale", {{"LANGUAGE", "ja"}}, "ja"},
        {"none had", {{"LANGUAGE", "sv:fi"}, {"LANG", "sv_SE"}}, "en"},
        {"the pseudo-language", {{"LANGUAGE", "qps_PLOC"}, {"LANG", "de_DE"}}, "qps"},
    };
    for (const LocaleCase& c : cases) {
        // Stands in for the process environment, so the machine's own locale cannot sway a case.
        // The returned pointers stay valid because the cases outlive the call.
        const auto languages = LocaleLanguages([&](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(ChooseLanguage(languages, Has), c.chosen) << c.name;
    }
}

// Counts code points, not bytes: UTF-8 continuation bytes have the top bits 10 and are skipped.
// "é" is C3 A9, and only C3 counts.
int Characters(const std::string& utf8) {
    int count = 0;
    for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

TEST(Translation, ThePseudoLanguageIsLongerAccentedAndBracketedLineByLine) {
    const std::string solve = PseudoTranslation("Solve");
    EXPECT_EQ(solve.front(), '[');
    EXPECT_EQ(solve.back(), ']');
    EXPECT_NE(solve.find("Šöļvé"), std::string::npos) << solve;
    // At least 1.4 times as long, kept in whole numbers: the 5 characters of "Solve" need 7, the 2
    // of "OK" need 3. Brackets count towards the length.
    for (const std::string english :
         {"Solve", "Solution found.", "Nine digits, five rings, one sum", "OK"})
        EXPECT_GE(Characters(PseudoTranslation(english)) * 10, Characters(english) * 14) << english;
    // Both \n and \r end a line and are kept, and an empty line gets no brackets.
    EXPECT_EQ(PseudoTranslation("a\n\nb\rc"), "[á]\n\n[b]\r[ç]") << "each line on its own";
    // A placeholder must come through unchanged, or Fill would not find it.
    EXPECT_NE(PseudoTranslation("every ring adds up to %1").find("%1"), std::string::npos);
}

TEST(Translation, FillPutsEachArgumentWhereItsNumberStands) {
    EXPECT_EQ(Fill("%2 before %1", {"one", "two"}), "two before one");
    // An argument may be used more than once, and a percent sign without a number stays as it is.
    EXPECT_EQ(Fill("%1%1 %3 100%", {"a", "b"}), "aa %3 100%") << "a number with no argument stays";
    EXPECT_EQ(Fill("no placeholder", {"x"}), "no placeholder");
}

} // namespace
