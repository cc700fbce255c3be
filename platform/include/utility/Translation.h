// The program's texts in the user's language: the language the locale asks for, the program's
// translations of its texts (English is the source), and placeholders filled in after.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Chooses the language from the locale as gettext reads it (LANGUAGE's list, then LC_ALL,
// LC_MESSAGES or LANG; LANGUAGE is ignored under the C and POSIX locales) and loads the
// translations named name from the program's resources, ":/i18n/<name>_<language>.qm". The
// first listed language that has translations, or is English, wins; none leaves the texts in
// English. The pseudo-language "qps" (qps_PLOC) is computed from the English. Call once, first
// thing, before any text is translated and before another thread starts.
void UseTranslations(const std::string& name);

// The language UseTranslations chose: "de", "pt_BR", "qps", ...; "en" for the texts as they are.
std::string TranslationLanguage();

// source, the English text, in the chosen language; source itself where it has no translation.
// context groups texts as the .ts files do. Safe on any thread once UseTranslations returned.
// Written with the literal texts in the call, so that lupdate finds them.
std::string Translate(const char* context, const char* source);

// Marks a literal text as translatable where it is only defined (a layout's data) and is
// translated later by Translate(context, it); gives back source unchanged.
constexpr const char* Translatable(const char* /*context*/, const char* source) { return source; }

// text with %1 to %9 replaced by args in order, so that a translation can put them anywhere.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);
