// The window, its caption and the solution dialog in every language the locale can ask for:
// the language's texts, each whole inside its control, and English exactly as designed.
#include "AppFixture.h"
#include "Identity.h"
#include "Layout.h"
#include "MemoLines.h"
#include "ModalAnswerer.h"
#include "Translation.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>

using PlatformTesting::WidgetOf;

namespace {

struct Language {
    const char* name;
    const char* languageVariable; // LANGUAGE
    const char* locale;           // LC_ALL
    const char* chosen;           // what the program picks
    const char* solve;            // the Solve button's caption in it
    const char* found;            // the dialog's first line
};

const Language kLanguages[] = {
    {"de", "de", "de_DE.UTF-8", "de", "Lösen", "Lösung gefunden."},
    {"fr", "fr_FR:de", "fr_FR.UTF-8", "fr", "Résoudre", "Solution trouvée."},
    {"es", "", "es_ES.UTF-8", "es", "Resolver", "Solución encontrada."},
    {"it", "it", "C.UTF-8", "it", "Risolvi", "Soluzione trovata."},
    {"nl", "sv:nl", "nl_NL.UTF-8", "nl", "Oplossen", "Oplossing gevonden."},
    {"pt_BR", "pt_BR", "pt_BR.UTF-8", "pt_BR", "Resolver", "Solução encontrada."},
    {"pl", "pl_PL", "pl_PL.UTF-8", "pl", "Rozwiąż", "Znaleziono rozwiązanie."},
    {"ja", "ja", "ja_JP.UTF-8", "ja", "解く", "解が見つかりました。"},
    {"pseudo", "qps_PLOC", "de_DE.UTF-8", "qps", nullptr, nullptr},
    // English as designed: the plain C locale ignores LANGUAGE, English locales and languages
    // that have no translation give the English texts.
    {"C", "de", "C", "en", "Solve", "Solution found."},
    {"en_GB", "", "en_GB.UTF-8", "en", "Solve", "Solution found."},
    {"en_US", "en_US:de", "de_DE.UTF-8", "en", "Solve", "Solution found."},
    {"sv", "sv", "sv_SE.UTF-8", "en", "Solve", "Solution found."},
};

// Names the case by its language, not by its bytes.
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

bool IsEnglish(const Language& language) { return std::string(language.chosen) == "en"; }

// A pseudo-language text: every line that is not empty bracketed.
bool IsPseudo(const QString& text) {
    for (const QString& line : text.split(QRegularExpression("[\r\n]")))
        if (!line.isEmpty() && !(line.startsWith('[') && line.endsWith(']'))) return false;
    return !text.isEmpty();
}

class InLanguage : public AppFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        setenv("LANGUAGE", GetParam().languageVariable, 1);
        setenv("LC_ALL", GetParam().locale, 1);
        UseTranslations(kProgramName);
        InstallToolkitTranslation(); // as the application's start does
        AppFixture::SetUp();
    }
    void TearDown() override {
        AppFixture::TearDown();
        unsetenv("LANGUAGE");
        unsetenv("LC_ALL");
        UseTranslations(kProgramName);
        InstallToolkitTranslation();
    }

    // The text as it must read in this language, from its English.
    void ExpectIsTheLanguages(const QString& shown, const char* english,
                              const char* expected = nullptr) const {
        const Language& language = GetParam();
        if (IsEnglish(language)) {
            EXPECT_EQ(shown, QString::fromUtf8(english));
        } else if (!language.solve) {
            EXPECT_TRUE(IsPseudo(shown)) << shown.toStdString();
        } else {
            EXPECT_NE(shown, QString::fromUtf8(english)) << "left in English";
            if (expected) {
                EXPECT_EQ(shown, QString::fromUtf8(expected));
            }
        }
    }
};

TEST_P(InLanguage, TheLocaleChoosesTheLanguage) {
    EXPECT_EQ(TranslationLanguage(), GetParam().chosen);
}

TEST_P(InLanguage, EveryControlShowsItsTextWhole) {
    for (TButton* button : {Form1->Solvebtn, Form1->PrintBtn}) {
        auto* widget = qobject_cast<QPushButton*>(WidgetOf(*button));
        ASSERT_NE(widget, nullptr);
        const bool solve = button == Form1->Solvebtn;
        ExpectIsTheLanguages(widget->text(),
                             solve ? kMainWindow.solveButton.caption
                                   : kMainWindow.printButton.caption,
                             solve ? GetParam().solve : nullptr);
        EXPECT_LE(widget->sizeHint().width(), widget->width()) << widget->text().toStdString();
        EXPECT_LE(widget->fontMetrics().height(), widget->height());
    }
    ExpectIsTheLanguages(WidgetOf(*Form1->Memo1)->accessibleName(), kMainWindow.memoName);
    ExpectIsTheLanguages(WidgetOf(*Form1->Image1)->accessibleName(), kMainWindow.imageName);
}

TEST_P(InLanguage, EveryLineOfTheInstructionsIsWholeInTheMemo) {
    auto* memo = qobject_cast<QPlainTextEdit*>(WidgetOf(*Form1->Memo1));
    ASSERT_NE(memo, nullptr);
    const QString text = memo->toPlainText();
    ExpectIsTheLanguages(text, kInstructions);
    if (IsEnglish(GetParam())) {
        QStringList designed;
        for (const std::string& line : kMainWindow.instructions)
            designed << QString::fromStdString(line);
        EXPECT_EQ(text, designed.join('\n'));
    }
    EXPECT_TRUE(ShowsEveryLineWhole(*memo)) << text.toStdString();
    // A translation breaks its own lines to the box, so that they show at the designed size
    // as the English do; only the pseudo-language's longer lines may take a smaller one.
    if (GetParam().solve && QFontDatabase::hasFamily("Liberation Sans")) {
        EXPECT_EQ(memo->font().pixelSize(), 13) << "a line too long for the box";
    }
}

// Qt's own texts, in the instructions' context menu, from the system's Qt translations.
TEST_P(InLanguage, TheInstructionsMenuSpeaksTheLanguage) {
    auto* memo = qobject_cast<QPlainTextEdit*>(WidgetOf(*Form1->Memo1));
    ASSERT_NE(memo, nullptr);
    const std::unique_ptr<QMenu> menu(memo->createStandardContextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    const QString undo = menu->actions().front()->text();
    if (IsEnglish(GetParam()) || !GetParam().solve)
        EXPECT_TRUE(undo.startsWith("&Undo")) << undo.toStdString();
    else
        EXPECT_FALSE(undo.startsWith("&Undo")) << "Qt's texts left in English";
}

TEST_P(InLanguage, TheCaptionSpreadsTheTitleAndTheNotice) {
    const QString caption = WidgetOf(*Form1)->windowTitle();
    const QString title = QString::fromStdString(Translate("MainWindow", kCaptionTitle));
    const QString notice = QString::fromStdString(Translate("MainWindow", kCaptionNotice));
    ExpectIsTheLanguages(notice, kCaptionNotice);
    EXPECT_TRUE(caption.startsWith(title + ' ')) << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(' ' + notice)) << caption.toStdString();
}

TEST_P(InLanguage, TheSolutionDialogSpeaksTheLanguage) {
    QString text, title, description;
    bool buttonsFit = false, textFits = false;
    ModalAnswerer answerer([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        description = box->accessibleDescription();
        buttonsFit = true;
        for (QAbstractButton* button : box->buttons())
            buttonsFit = buttonsFit && button->sizeHint().width() <= button->width();
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        textFits = label && label->width() >= label->minimumSizeHint().width() &&
                   label->height() >= label->heightForWidth(label->width());
        box->escapeButton()->click();
    });
    QTest::mouseClick(WidgetOf(*Form1->Solvebtn), Qt::LeftButton);
    ASSERT_EQ(answerer.count, 1);
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 2) << text.toStdString();
    ExpectIsTheLanguages(lines[0], "Solution found.", GetParam().found);
    ExpectIsTheLanguages(lines[1], "Press OK to continue search");
    // "Information" is the same word in some languages.
    EXPECT_EQ(title.toStdString(), Translate("Dialogs", "Information"));
    if (!GetParam().solve) {
        EXPECT_TRUE(IsPseudo(title));
    }
    if (!IsEnglish(GetParam())) {
        EXPECT_FALSE(description.contains("Every ring sums to"));
    } else {
        EXPECT_EQ(
            description,
            "Solution 1: A 4, B 9, C 1, D 3, E 8, F 2, G 5, H 6, I 7. Every ring sums to 13.");
    }
    EXPECT_TRUE(description.contains("A 4, B 9, C 1")) << description.toStdString();
    EXPECT_TRUE(buttonsFit);
    EXPECT_TRUE(textFits);
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
