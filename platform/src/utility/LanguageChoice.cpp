// The locale's languages as gettext reads them, and the first one the program has.
#include "Languages.h"

#include <string_view>

namespace {

std::string_view Value(const std::function<const char*(const char*)>& variable, const char* name) {
    const char* value = variable(name);
    return value ? value : "";
}

// As gettext: only the plain C locale vetoes LANGUAGE; C.UTF-8 is a locale with a list.
bool IsPlainC(std::string_view locale) { return locale == "C" || locale == "POSIX"; }

// "de_DE.UTF-8@euro" is "de_DE".
std::string WithoutCodeset(std::string_view name) {
    return std::string(name.substr(0, name.find_first_of(".@")));
}

} // namespace

std::vector<std::string> LocaleLanguages(const std::function<const char*(const char*)>& variable) {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = Value(variable, name); !locale.empty()) break;
    if (IsPlainC(locale)) return {};
    std::vector<std::string> languages;
    std::string_view list = Value(variable, "LANGUAGE");
    if (list.empty()) list = locale;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string language = WithoutCodeset(list.substr(0, colon));
        if (!language.empty()) languages.push_back(language);
        list = colon == list.npos ? std::string_view() : list.substr(colon + 1);
    }
    return languages;
}

std::string ChooseLanguage(const std::vector<std::string>& languages,
                           const std::function<bool(const std::string&)>& has) {
    for (const std::string& language : languages) {
        const std::string base = language.substr(0, language.find('_'));
        if (base == "en") return "en";
        if (has(language)) return language;
        if (has(base)) return base;
    }
    return "en";
}
