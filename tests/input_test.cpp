// What input reaches the main window: Enter on its buttons, its shortcuts, and nothing at all
// while a dialog of the program is open over it.
#include "AppFixture.h"
#include "ModalAnswerer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

using namespace PlatformTesting;

namespace {

class MainWindowInput : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        QWidget* window = WidgetOf(*Form1);
        window->activateWindow(); // shortcuts act in the active window only
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Counts the clicks of both buttons instead of searching and printing.
    void CountClicks() {
        Form1->Solvebtn->OnClick = [this] { ++solves; };
        Form1->PrintBtn->OnClick = [this] { ++prints; };
    }

    int solves = 0;
    int prints = 0;
};

QWidget* FocusedOn(TControl* control) {
    QWidget* w = WidgetOf(*control);
    w->setFocus();
    return w;
}

void PressAccessibly(TControl* control) {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(WidgetOf(*control));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

// Return presses the focused button from the start, so the style shows which one that is from
// the start, drawn as it is once Tab and Shift+Tab have brought the focus back to it.
TEST_F(MainWindowInput, TheFocusedButtonShowsItsFocusFromTheStart) {
    QWidget* solve = WidgetOf(*Form1->Solvebtn);
    ASSERT_EQ(QApplication::focusWidget(), solve);
    QApplication::processEvents(); // what the first activation left to do
    const bool shownAtStart = solve->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    const QImage atStart = solve->grab().toImage();
    QTest::keyClick(solve, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), solve);
    const QImage unfocused = solve->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), solve);
    const QImage afterTab = solve->grab().toImage();
    EXPECT_NE(afterTab, unfocused) << "the style draws no focus on a button";
    EXPECT_EQ(atStart, afterTab) << "the focus shows only once the keyboard has moved it"
                                 << (shownAtStart ? "" : " (the window's focus is not shown)");
}

TEST_F(MainWindowInput, ReturnAndKeypadEnterClickTheFocusedButtonAsSpaceDoes) {
    CountClicks();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case keys[] = {{Qt::Key_Space, Qt::NoModifier},
                         {Qt::Key_Return, Qt::NoModifier},
                         {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const Case& k : keys) {
        const int solvesBefore = solves, printsBefore = prints;
        QTest::keyClick(FocusedOn(Form1->Solvebtn), k.key, k.modifiers);
        EXPECT_EQ(solves - solvesBefore, 1) << "Solve, key " << k.key;
        QTest::keyClick(FocusedOn(Form1->PrintBtn), k.key, k.modifiers);
        EXPECT_EQ(prints - printsBefore, 1) << "Print, key " << k.key;
    }
    // Enter in the instructions is a line break, not a click.
    const int solvesBefore = solves, printsBefore = prints;
    const std::string textBefore = Form1->Memo1->Text();
    QTest::keyClick(FocusedOn(Form1->Memo1), Qt::Key_Return);
    EXPECT_EQ(solves + prints, solvesBefore + printsBefore);
    const std::string textAfter = Form1->Memo1->Text();
    EXPECT_EQ(std::count(textAfter.begin(), textAfter.end(), '\n'),
              std::count(textBefore.begin(), textBefore.end(), '\n') + 1)
        << "Return in the instructions made no line break";
}

TEST_F(MainWindowInput, CtrlPPrintsFromEveryControlAndCtrlQCloses) {
    CountClicks();
    for (TControl* focus : std::vector<TControl*>{Form1->Solvebtn, Form1->Memo1, Form1->PrintBtn}) {
        const int before = prints;
        QTest::keyClick(FocusedOn(focus), Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(prints - before, 1) << "focus on " << WidgetOf(*focus)->metaObject()->className();
    }
    EXPECT_EQ(solves, 0);
    QTest::keyClick(FocusedOn(Form1->Memo1), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(WidgetOf(*Form1)->isVisible());
}

// While the solution dialog is open, each kind of input to the main window is tried; none
// may start a search, print or close the window. Without the block, an assistive
// technology's press starts a second search under the first dialog.
TEST_F(MainWindowInput, NothingReachesTheMainWindowWhileTheSolutionDialogIsOpen) {
    struct Case {
        const char* name;
        std::function<void()> input;
    };
    const Case cases[] = {
        {"accessible press of Solve", [] { PressAccessibly(Form1->Solvebtn); }},
        {"accessible press of Print", [] { PressAccessibly(Form1->PrintBtn); }},
        {"Click() of Solve", [] { Form1->Solvebtn->Click(); }},
        {"Return on Solve", [] { QTest::keyClick(WidgetOf(*Form1->Solvebtn), Qt::Key_Return); }},
        {"Ctrl+P", [] { QTest::keyClick(WidgetOf(*Form1), Qt::Key_P, Qt::ControlModifier); }},
        {"Ctrl+Q", [] { QTest::keyClick(WidgetOf(*Form1), Qt::Key_Q, Qt::ControlModifier); }},
    };
    for (const Case& c : cases) {
        prints = 0;
        Form1->PrintBtn->OnClick = [this] { ++prints; };
        // The input goes in at the first dialog, which stays open long enough for an
        // accessible press (a delayed click) to land; any further dialog is escaped at once.
        // The input runs outside the answerer, which could not answer a dialog it opened.
        ModalAnswerer answerer([&](QWidget* dialog) {
            if (answerer.count > 1) return QTest::keyClick(dialog, Qt::Key_Escape);
            QTimer::singleShot(0, dialog, c.input);
            QTimer::singleShot(400, dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
        });
        QTest::mouseClick(WidgetOf(*Form1->Solvebtn), Qt::LeftButton);
        EXPECT_EQ(answerer.count, 1) << c.name;
        EXPECT_EQ(prints, 0) << c.name;
        EXPECT_TRUE(WidgetOf(*Form1)->isVisible()) << c.name;
        EXPECT_EQ(ShownLabels(), kSolutions[0]) << c.name;
    }
    // Once the dialog is closed the window takes input again.
    ModalAnswerer answerer([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    PressAccessibly(Form1->Solvebtn);
    EXPECT_TRUE(WaitUntil([&] { return answerer.count == 1; }));
}

// Clicks and keys still queued when a print's wait ends are dropped with it, not delivered to
// the window afterwards.
TEST_F(MainWindowInput, InputQueuedWhenAPrintWaitEndsIsDropped) {
    CountClicks();
    QWidget* solve = WidgetOf(*Form1->Solvebtn);
    QWidget* memo = WidgetOf(*Form1->Memo1);
    memo->setFocus();
    const std::string text = Form1->Memo1->Text();
    PlatformTesting::WhileAPrintWaits([&] {
        const QPointF at(solve->rect().center());
        const QPointF global(solve->mapToGlobal(at.toPoint()));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(solve, new QMouseEvent(type, at, global, Qt::LeftButton,
                                                               Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            memo, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    });
    QTest::qWait(50);
    EXPECT_EQ(solves, 0);
    EXPECT_EQ(Form1->Memo1->Text(), text);
}

// Text set through the accessibility interface while the solution dialog is open or a print
// waits is refused like keys, so the accessible text stays what the box shows; once nothing
// blocks the window, each edit is taken and read back as shown.
TEST_F(MainWindowInput, AccessibleEditsOfTheInstructionsObeyTheModalRule) {
    const auto memo = [] { return QAccessible::queryAccessibleInterface(WidgetOf(*Form1->Memo1)); };
    const auto accessibleText = [&] {
        QAccessibleTextInterface* text = memo()->textInterface();
        return text->text(0, text->characterCount()).toStdString();
    };
    struct Edit {
        const char* name;
        std::function<void()> edit;
    };
    const Edit edits[] = {
        {"set the value", [&] { memo()->setText(QAccessible::Value, "Set."); }},
        {"insert", [&] { memo()->editableTextInterface()->insertText(0, "Inserted. "); }},
        {"delete", [&] { memo()->editableTextInterface()->deleteText(0, 4); }},
        {"replace", [&] { memo()->editableTextInterface()->replaceText(0, 3, "Those"); }},
    };
    for (const Edit& e : edits) {
        const std::string shown = Form1->Memo1->Text();
        ModalAnswerer answerer([&](QWidget* dialog) {
            e.edit();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(WidgetOf(*Form1->Solvebtn), Qt::LeftButton);
        EXPECT_EQ(answerer.count, 1) << e.name;
        EXPECT_EQ(Form1->Memo1->Text(), shown) << e.name << " under the solution dialog";
        PlatformTesting::WhileAPrintWaits(e.edit);
        EXPECT_EQ(Form1->Memo1->Text(), shown) << e.name << " while a print waits";
        EXPECT_EQ(accessibleText(), Form1->Memo1->Text()) << e.name;
        EXPECT_EQ(memo()->text(QAccessible::Value).toStdString(), Form1->Memo1->Text()) << e.name;

        e.edit();
        EXPECT_NE(Form1->Memo1->Text(), shown) << e.name << " with nothing blocking";
        EXPECT_EQ(accessibleText(), Form1->Memo1->Text()) << e.name;
    }
}
