// The main window as built, its activation, and the Solve command with its dialogs.
#include "AppFixture.h"
#include "Bitmap.h"
#include "FigureDescription.h"
#include "FigureGeometry.h"
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <vector>

namespace {

// Drives the form with Qt key and mouse events and compares what its properties, its widgets, the
// drawn figure and the accessibility interface then show. A click on Solve comes back only when
// the search has ended, so a test first makes a ModalAnswerer, whose callback inspects the open
// dialog and then answers it; checks after the click see the end state. The next solution
// overwrites the shared labels, so SeenDialog copies labels, figure match and dialog corner from
// inside the callback. When a search ends, the labels keep the last solution written, which
// several tests rely on.
struct SeenDialog {
    std::string labels;
    bool figureShowsThem;
    QPoint corner;
};

} // namespace

using namespace PlatformTesting;
using MainWindow = AppFixture;

TEST_F(MainWindow, IsBuiltAsLaidOut) {
    QWidget* form = WidgetOf(*Form1);
    EXPECT_EQ(QRect(Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()),
              QRect(89, 84, 638, 451));
    // With start position 0, rfind can match only at index 0, so this is a prefix test; the rest
    // of the caption is left open.
    EXPECT_EQ(Form1->Caption().rfind("Tavenic Puzzle", 0), 0u); // the banner ran on activation
    EXPECT_NE(form->minimumSize(), form->maximumSize());        // sizeable
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));

    struct Case {
        TControl* control;
        QRect bounds;
    };
    // The bounds are relative to the form. They are compared twice, once with the control's own
    // properties and once with the Qt widget's geometry, so that the two cannot drift apart.
    for (const Case& c :
         {Case{Form1->Solvebtn, {376, 16, 179, 25}}, Case{Form1->Memo1, {80, 16, 273, 145}},
          Case{Form1->PrintBtn, {376, 56, 177, 25}}, Case{Form1->Image1, {80, 176, 473, 241}}}) {
        EXPECT_EQ(
            QRect(c.control->Left(), c.control->Top(), c.control->Width(), c.control->Height()),
            c.bounds);
        EXPECT_EQ(WidgetOf(*c.control)->geometry(), c.bounds);
        EXPECT_TRUE(c.control->Visible());
    }
    EXPECT_EQ(Form1->Solvebtn->Caption(), "Solve");
    EXPECT_EQ(Form1->PrintBtn->Caption(), "Print");

    // Tab order: Solve, the instructions, Print; Solve has the focus at start.
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*Form1->Solvebtn));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*Form1->Memo1));
    // The memo is editable, yet Tab must move on from it. Were the key taken as text, the focus
    // would stay here and the comparison of the memo's text below would fail too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*Form1->PrintBtn));

    EXPECT_EQ(Form1->Memo1->Text(), "The five Tavenic rings overlap to create 9 \n"
                                    "separate  areas.  Assign one of the digits 1 \n"
                                    "through 9 to each of the areas so that the \n"
                                    "numbers in each ring sum to the same value.\n"
                                    "\n"
                                    "There are several unique solutions.  Try to \n"
                                    "find at least one on your own before pressing \n"
                                    "the \"Solve\" button.\n"
                                    ".");
    auto* memo = static_cast<QPlainTextEdit*>(WidgetOf(*Form1->Memo1));
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // pixelSize() gives -1 for a font set in points, so this also checks that the size was set in
    // pixels.
    EXPECT_EQ(memo->font().pixelSize(), 13);
    EXPECT_EQ(WidgetOf(*Form1->Solvebtn)->font().pixelSize(), 11);
}

TEST_F(MainWindow, StartsWithTheLettersInTheFigure) {
    EXPECT_EQ(ShownLabels(), "ABCDEFGHI");
    EXPECT_EQ(Form1->Image1->Picture()->Width(), kFigureWidth);
    EXPECT_EQ(Form1->Image1->Picture()->Height(), kFigureHeight);
    EXPECT_TRUE(FigureShowsLabels());
    // Samples one pixel at the top of each ring, k running from 0 to 4 from left to right, so a
    // ring missing or drawn in another's color shows up.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Pixel(*Form1->Image1->Picture(), RingTop(k).x, RingTop(k).y), kRingColors[k]);
}

TEST_F(MainWindow, SolveShowsEverySolutionWithItsDialogThenStops) {
    std::vector<SeenDialog> seen;
    QString text, title;
    // A failed ASSERT in here leaves only the callback, not the test. text and title are
    // overwritten at each dialog and so end up holding those of the last one.
    ModalAnswerer answerer([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->defaultButton()->text(), "OK");
        EXPECT_EQ(box->escapeButton()->text(), "Cancel");
        // Recorded before the key press, because Return lets the search go on and write the next
        // solution over these labels.
        seen.push_back({ShownLabels(), FigureShowsLabels(), dialog->frameGeometry().topLeft()});
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(WidgetOf(*Form1->Solvebtn), Qt::LeftButton);

    // Must be an ASSERT: the loop below uses the index for kSolutions as well, and a surplus
    // dialog would take it past the end.
    ASSERT_EQ(seen.size(), kSolutions.size());
    // (376, 16) is the top left corner of the Solve button within the form, where the dialog is
    // expected to open.
    const TPoint corner = Form1->ClientToScreen({376, 16});
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].labels, kSolutions[i]);
        EXPECT_TRUE(seen[i].figureShowsThem) << "solution " << i + 1;
        EXPECT_EQ(seen[i].corner, QPoint(corner.x, corner.y));
    }
    EXPECT_EQ(text, "Solution found.\nPress OK to continue search");
    EXPECT_EQ(title, "Information");
    // Running out of digits writes nothing, so the last solution stays: 9 = 1 + 8, 4 + 1 = 3 + 2,
    // 8 + 3 = 5 + 6 and 7 = 2 + 5.
    EXPECT_EQ(ShownLabels(), "941832567");
    // Runs the event loop for a moment, so that a dialog opened late would still appear and be
    // counted.
    QTest::qWait(50);
    EXPECT_EQ(answerer.count, 8); // nothing more is shown at the end
    EXPECT_TRUE(FigureShowsLabels());
}

TEST_F(MainWindow, CancelEscAndClosingEndTheSearchAndSolveStartsOver) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> end;
    };
    // Three ways to dismiss the dialog, which must all reach the search as Cancel: the button
    // itself, the key, and closing the window.
    const Case cases[] = {
        {"Cancel", [](QWidget* d) { qobject_cast<QMessageBox*>(d)->escapeButton()->click(); }},
        {"Esc", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"close", [](QWidget* d) { d->close(); }},
    };
    for (const Case& c : cases) {
        // OK to the first solution, then end at the second.
        ModalAnswerer answerer([&](QWidget* d) {
            // The labels tell which dialog is open. The first solution turning up again in each
            // pass also shows that Solve starts from the beginning and not after the solution it
            // was cancelled at.
            if (ShownLabels() == kSolutions[0])
                QTest::keyClick(d, Qt::Key_Return);
            else
                c.end(d);
        });
        QTest::mouseClick(WidgetOf(*Form1->Solvebtn), Qt::LeftButton);
        EXPECT_EQ(answerer.count, 2) << c.name;
        // The search looks at the last answer before it tests another assignment, so after Cancel
        // nothing overwrites the second solution.
        EXPECT_EQ(ShownLabels(), kSolutions[1]) << c.name;
        // Activation after the dialog redraws what the labels hold: digits, never letters.
        EXPECT_TRUE(FigureShowsLabels()) << c.name;
    }
}

TEST_F(MainWindow, ActivationRedrawsWithoutChangingTheLabels) {
    // Digits rather than the starting letters, so that an activation that reset the labels would
    // be noticed.
    SetLabels("765238149");
    Reactivate(*Form1);
    EXPECT_EQ(ShownLabels(), "765238149");
    EXPECT_TRUE(FigureShowsLabels());
    EXPECT_NE(Form1->Caption().find("Tavenic Puzzle"), std::string::npos);
}

TEST_F(MainWindow, DialogStaysCentredAcrossWhenTheButtonIsLeftOfTheScreen) {
    // The button sits 376 pixels into the form, so a left edge of -420 puts its corner at about
    // -44, give or take the window frame. The ASSERT below confirms that it really is off to the
    // left.
    Form1->SetBounds(-420, 84, 638, 451);
    // Gives the move time to take effect before the button's screen position is read.
    QTest::qWait(20);
    const TPoint corner = Form1->ClientToScreen({376, 16});
    ASSERT_LT(corner.x, 0);
    QRect frame;
    ModalAnswerer answerer([&](QWidget* d) {
        frame = d->frameGeometry();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QTest::mouseClick(WidgetOf(*Form1->Solvebtn), Qt::LeftButton);
    ASSERT_EQ(answerer.count, 1);
    const QRect screen = WidgetOf(*Form1)->screen()->geometry();
    // Only the horizontal position falls back to the centre; the dialog's top still lines up with
    // the button.
    EXPECT_EQ(frame.top(), corner.y);
    // center() works in whole pixels, so odd and even widths can differ by one; the tolerance
    // absorbs that.
    EXPECT_NEAR(frame.center().x(), screen.center().x(), 2);
}

TEST_F(MainWindow, AnExceptionInAHandlerReachesTheErrorBoxAndTheProgramGoesOn) {
    {
        // The enclosing block ends this answerer before the one for Solve is made, so the two
        // never wait for dialogs at the same time.
        QString shown, title;
        ModalAnswerer answerer([&](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            shown = box->text();
            title = box->windowTitle();
            EXPECT_EQ(box->icon(), QMessageBox::Critical) << box->text().toStdString();
            box->accept();
        });
        // Replaces the form's own print handler, so nothing is printed; the exception is thrown
        // from inside the handling of the click.
        Form1->PrintBtn->OnClick = [] { throw Exception("The printer caught fire"); };
        QTest::mouseClick(WidgetOf(*Form1->PrintBtn), Qt::LeftButton);
        EXPECT_EQ(answerer.count, 1);
        EXPECT_EQ(shown, "The printer caught fire");
        EXPECT_EQ(title, "Tavenic Rings");
    }
    // The window still works: Solve runs and shows its first dialog.
    ModalAnswerer solve([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    QTest::mouseClick(WidgetOf(*Form1->Solvebtn), Qt::LeftButton);
    EXPECT_EQ(solve.count, 1);
    EXPECT_EQ(ShownLabels(), kSolutions[0]);
}

TEST_F(MainWindow, ScreenReadersHearTheButtonsAndTheFigure) {
    EXPECT_EQ(WidgetOf(*Form1->Solvebtn)->accessibleName(), "Solve");
    EXPECT_EQ(WidgetOf(*Form1->PrintBtn)->accessibleName(), "Print");
    QWidget* figure = WidgetOf(*Form1->Image1);
    EXPECT_EQ(figure->accessibleName(), "Ring figure");
    EXPECT_EQ(figure->accessibleDescription(), "A, B, C, D, E, F, G, H, I");
    QString during;
    ModalAnswerer answerer([&](QWidget* d) {
        // Read while the dialog is open: the description must already name the digits by then, not
        // only once the search is over.
        during = figure->accessibleDescription();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QTest::mouseClick(WidgetOf(*Form1->Solvebtn), Qt::LeftButton);
    EXPECT_EQ(during, "A 4, B 9, C 1, D 3, E 8, F 2, G 5, H 6, I 7");
    EXPECT_EQ(figure->accessibleDescription(), during);
}

// A region names its digit when it shows one; showing its own letter or nothing (the print
// look's empty regions, or a digit not yet placed), it is named by its letter alone.
TEST(FigureDescription, NamesEachRegionAndOnlyTheDigitsShown) {
    const struct {
        const char* labels;
        const char* description;
    } cases[] = {
        {"ABCDEFGHI", "A, B, C, D, E, F, G, H, I"},
        {"         ", "A, B, C, D, E, F, G, H, I"},
        {"491382567", "A 4, B 9, C 1, D 3, E 8, F 2, G 5, H 6, I 7"},
        {"4 C3 F 6I", "A 4, B, C, D 3, E, F, G, H 6, I"},
    };
    // Described from the labels given, whatever the window's own.
    SetLabels("941832567");
    for (const auto& c : cases)
        EXPECT_EQ(FigureDescription(LabelsOf(c.labels)), c.description)
            << "labels '" << c.labels << "'";
    EXPECT_EQ(ShownLabels(), "941832567");
    // The labels are program-wide and this test runs without the fixture, so it puts the starting
    // letters back itself.
    SetLabels("ABCDEFGHI");
}

TEST_F(MainWindow, ScreenReadersSeeAnImageANamedTextBoxAndTheTitleWithoutPadding) {
    QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(WidgetOf(*Form1->Image1));
    EXPECT_EQ(figure->role(), QAccessible::Graphic);
    // An ASSERT, because the next line calls through this pointer.
    ASSERT_NE(figure->imageInterface(), nullptr);
    EXPECT_EQ(figure->imageInterface()->imageDescription(), "A, B, C, D, E, F, G, H, I");

    QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(WidgetOf(*Form1->Memo1));
    EXPECT_EQ(memo->role(), QAccessible::EditableText);
    EXPECT_EQ(memo->text(QAccessible::Name), "Instructions");

    // The caption keeps its padding; the name read out has one blank in its place.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(WidgetOf(*Form1));
    const std::string name = "Tavenic Puzzle Nine digits, five rings, one sum";
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), name);
    // The name has one blank where the caption has its padding. If that is a single run of p
    // blanks, the caption is p - 1 characters longer, so this asks for at least five.
    EXPECT_GT(Form1->Caption().size(), name.size() + 3);
}

TEST_F(MainWindow, TheSolutionDialogDescribesTheSolutionAndItsNumberInTheSearch) {
    std::vector<std::string> heard;
    ModalAnswerer answerer([&](QWidget* d) {
        heard.push_back(
            QAccessible::queryAccessibleInterface(d)->text(QAccessible::Description).toStdString());
        EXPECT_EQ(qobject_cast<QMessageBox*>(d)->text(),
                  "Solution found.\nPress OK to continue search");
        // heard already includes the current dialog. Dialogs 1 and 2 get Return and 3 gets Esc,
        // which ends the first run; dialog 4 is the first of the second run and is ended at once.
        QTest::keyClick(d,
                        heard.size() == 3 || heard.size() == 4 ? Qt::Key_Escape : Qt::Key_Return);
    });
    QTest::mouseClick(WidgetOf(*Form1->Solvebtn), Qt::LeftButton); // three solutions
    QTest::mouseClick(WidgetOf(*Form1->Solvebtn), Qt::LeftButton); // counts from 1 again
    // The sum belongs to the solution, not to the puzzle: in solution 2 the rings give 5 + 9, 9 +
    // 2 + 3, 3 + 4 + 7, 7 + 1 + 6 and 6 + 8, each 14, with B, D, F and H counted in two rings.
    const std::vector<std::string> expected = {
        "Solution 1: A 4, B 9, C 1, D 3, E 8, F 2, G 5, H 6, I 7. Every ring sums to 13.",
        "Solution 2: A 5, B 9, C 2, D 3, E 4, F 7, G 1, H 6, I 8. Every ring sums to 14.",
        "Solution 3: A 7, B 6, C 5, D 2, E 3, F 8, G 1, H 4, I 9. Every ring sums to 13.",
        "Solution 1: A 4, B 9, C 1, D 3, E 8, F 2, G 5, H 6, I 7. Every ring sums to 13.",
    };
    EXPECT_EQ(heard, expected);
}
