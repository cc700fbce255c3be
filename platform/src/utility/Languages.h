// The program's languages: the one the locale asks for, the tests' pseudo-language, Qt's own texts.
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

// source, each of its lines accented and bracketed, "[Ŝöļvé~~]", and 40 % longer than the
// English (rounded up, counted in characters) with the brackets and tildes; empty lines
// stay empty and placeholders (%1 to %9) stay as they are, so a text that fits in this
// language fits wherever a translation is as long, and one shown without brackets bypassed
// the translation.
std::string PseudoTranslation(const std::string& source);

// Installs Qt's translations of its own texts for the language UseTranslations chose, from
// the system's Qt translations, on the application object, which must exist by then. Nothing
// for English and the pseudo-language, or when the system has none for the language.
void InstallToolkitTranslation();
