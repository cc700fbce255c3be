// Which of the program's languages a locale's variables ask for, as gettext reads them.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The languages the locale lists, in order, without codeset or modifier ("de_DE", "pt_BR",
// "ja"): LANGUAGE's colon-separated list, else the first of LC_ALL, LC_MESSAGES and LANG that
// is set. Empty under the C and POSIX locales, where LANGUAGE is ignored (not under C.UTF-8,
// as gettext does).
// variable gives a variable's value, nullptr where it is unset.
std::vector<std::string> LocaleLanguages(const std::function<const char*(const char*)>& variable);

// The first of languages that has (either as "ll_CC" or as its "ll") or that is English: its
// name as has knows it; "en" when none is.
std::string ChooseLanguage(const std::vector<std::string>& languages,
                           const std::function<bool(const std::string&)>& has);
