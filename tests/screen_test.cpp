// The main window on screens of several sizes: where it opens and how far it can be sized.
// Each test runs once per screen that CTest sets up (see CMakeLists.txt).
#include "AppFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <vector>

using namespace PlatformTesting;

namespace {

QRect Outer() { return {Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()}; }
QRect AvailableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
QMargins FrameMargins() {
    const QRect client = WidgetOf(*Form1)->geometry();
    return {client.left() - Form1->Left(), client.top() - Form1->Top(),
            Form1->Left() + Form1->Width() - 1 - client.right(),
            Form1->Top() + Form1->Height() - 1 - client.bottom()};
}

struct Placement {
    QRect screen;
    QRect window; // the outer rectangle it opens at
};

// Designed at (89, 84), 638 x 451 outside; the offscreen platform's frame is 2 pixels wide.
const Placement kPlacements[] = {
    {{0, 0, 1024, 768}, {89, 84, 638, 451}},    // fits as designed
    {{0, 0, 800, 800}, {89, 84, 638, 451}},     // the offscreen platform's own screen
    {{0, 0, 640, 480}, {2, 29, 638, 451}},      // moved up and left just enough
    {{100, 50, 700, 500}, {100, 84, 638, 451}}, // moved right onto the screen, top kept
    // Too small for the window: at the top-left, cut to the screen's width, and as tall as
    // the controls need (client 555 x 417).
    {{0, 0, 560, 400}, {0, 0, 560, 421}},
};

std::vector<QRect> ControlBounds() {
    std::vector<QRect> bounds;
    for (TControl* c :
         std::vector<TControl*>{Form1->Solvebtn, Form1->Memo1, Form1->PrintBtn, Form1->Image1})
        bounds.push_back(WidgetOf(*c)->geometry());
    return bounds;
}

} // namespace

using SmallScreen = AppFixture;

TEST_F(SmallScreen, OpensAsDesignedWhereItFitsElseMovedOnlyAsFarAsNeeded) {
    const Placement* expected = nullptr;
    for (const Placement& p : kPlacements)
        if (p.screen == QGuiApplication::primaryScreen()->geometry()) expected = &p;
    ASSERT_NE(expected, nullptr) << "no placement for this screen";
    EXPECT_TRUE(WaitUntil([&] { return Outer() == expected->window; }, 1000))
        << "at " << Outer().x() << "," << Outer().y() << " " << Outer().width() << "x"
        << Outer().height();
}

TEST_F(SmallScreen, SizesFromItsControlsToTheScreenAndNothingMoves) {
    QWidget* window = WidgetOf(*Form1);
    const std::vector<QRect> designed = ControlBounds();
    for (const QSize& asked : {QSize(10, 10), QSize(32000, 32000), QSize(600, 300)}) {
        window->resize(asked);
        QTest::qWait(10);
        const QRect inside(QPoint(0, 0), window->size());
        for (const QRect& control : ControlBounds())
            EXPECT_TRUE(inside.contains(control))
                << "asked for " << asked.width() << "x" << asked.height();
        EXPECT_EQ(ControlBounds(), designed);
        // Never larger than the screen's area, unless the controls need more.
        const QSize controls = QSize(555, 417).grownBy(FrameMargins());
        EXPECT_LE(Form1->Width(), std::max(AvailableArea().width(), controls.width()));
        EXPECT_LE(Form1->Height(), std::max(AvailableArea().height(), controls.height()));
    }
}

using TwoScreens = AppFixture;

TEST_F(TwoScreens, GrowsUpToTheScreenItIsMovedTo) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) GTEST_SKIP() << "runs where CTest sets up two screens";
    QWidget* window = WidgetOf(*Form1);
    // To the second screen and back, so that the largest size both grows and shrinks.
    for (QScreen* screen : {screens[1], screens[0]}) {
        const QRect area = screen->availableGeometry();
        Form1->SetBounds(area.x() + 10, area.y() + 10, 638, 451);
        ASSERT_TRUE(WaitUntil([&] { return window->screen() == screen; }, 1000));
        window->resize(32000, 32000);
        QTest::qWait(10);
        EXPECT_EQ(Form1->Width(), area.width()) << screen->name().toStdString();
        EXPECT_EQ(Form1->Height(), area.height()) << screen->name().toStdString();
    }
}
