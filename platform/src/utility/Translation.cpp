// One translator for the whole process, read once at start-up and only read afterwards.
#include "Translation.h"

#include "Languages.h"
#include "QtString.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <memory>

namespace {

// Settles which language the program's texts appear in, looks each text up and fills in its
// placeholders. UseTranslations stores the language and its translator in the one Chosen object,
// which Translate and TranslationLanguage then read without a lock, so the choice must be over
// before other threads ask. InstallToolkitTranslation works from the same choice and so has to
// come after it.
constexpr const char* kPseudoLanguage = "qps";

struct Chosen {
    std::string language = "en";
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<QTranslator> toolkit; // Qt's own texts, once installed
};

Chosen& TheChosen() {
    static Chosen chosen;
    return chosen;
}

QString TranslationFile(const std::string& name, const std::string& language) {
    return ToQString(":/i18n/" + name + "_" + language + ".qm");
}

} // namespace

void UseTranslations(const std::string& name) {
    Chosen& chosen = TheChosen();
    // Dropped first, so that the early return below leaves Translate without a translator from an
    // earlier call.
    chosen.translator.reset();
    chosen.language = ChooseLanguage(
        LocaleLanguages([](const char* variable) { return std::getenv(variable); }),
        [&](const std::string& language) {
            // The pseudo-language has no file to look for, as Translate makes it from the source
            // text.
            return language == kPseudoLanguage || QFile::exists(TranslationFile(name, language));
        });
    if (chosen.language == "en" || chosen.language == kPseudoLanguage) return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(TranslationFile(name, chosen.language))) {
        chosen.translator = std::move(translator);
    } else {
        chosen.language = "en"; // a file that cannot be read leaves the texts in English
    }
}

std::string TranslationLanguage() { return TheChosen().language; }

void InstallToolkitTranslation() {
    Chosen& chosen = TheChosen();
    // The application holds only a pointer to an installed translator; chosen.toolkit owns it and
    // must outlast its installation.
    if (chosen.toolkit) QCoreApplication::removeTranslator(chosen.toolkit.get());
    chosen.toolkit.reset();
    // No translator means English or the pseudo-language.
    if (!chosen.translator) return;
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(ToQString("qtbase_" + chosen.language),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(toolkit.get()))
        chosen.toolkit = std::move(toolkit);
}

std::string Translate(const char* context, const char* source) {
    const Chosen& chosen = TheChosen();
    if (chosen.language == kPseudoLanguage) return PseudoTranslation(source);
    if (!chosen.translator) return source;
    const QString translated = chosen.translator->translate(context, source);
    // QTranslator answers with an empty string where it has no translation.
    return translated.isEmpty() ? std::string(source) : ToStdString(translated);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // '1' gives 0; '0' gives -1, which wraps to a huge index, so "%0" stays as text, as does
        // "%3" with two args. Inserted args are not searched for placeholders.
        const std::size_t index = i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : 9;
        if (text[i] == '%' && index < args.size()) {
            filled += args.begin()[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
