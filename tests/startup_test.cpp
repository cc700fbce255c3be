// Start-up: the work the complete first frame does not need, such as the window icon, comes
// after it.
#include "NameApplication.h"
#include "PlatformTesting.h"
#include "U_TavenicRings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <sched.h>
#include <vector>

namespace {

// An icon theme holding the program's icon, as an installed package leaves it.
void InstallIconTheme(const QTemporaryDir& root, const QString& iconName) {
    const QDir theme(root.path() + "/test");
    ASSERT_TRUE(theme.mkpath("16x16/apps"));
    QFile index(theme.filePath("index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=test\nDirectories=16x16/apps\n\n"
                "[16x16/apps]\nSize=16\nType=Fixed\n");
    index.close();
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    ASSERT_TRUE(icon.save(theme.filePath("16x16/apps/" + iconName + ".png")));
    QIcon::setThemeSearchPaths({root.path()});
    QIcon::setThemeName("test");
}

// Notes whether the application had its icon when the window was first painted, and when it
// was first painted or updated while active, which is when its focus is drawn.
class FirstPaintNote final : public QObject {
public:
    explicit FirstPaintNote(QWidget& window) : window_(window) {}
    bool painted = false;
    bool hadIcon = false;
    bool paintedActive = false;
    bool hadIconWhenActive = false;
    bool updatedWithIcon = false; // at any paint or update before the test ends

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // As a window manager that activates the window only a moment after its first paint
        // (the offscreen platform activates it as it shows it).
        if (e->type() == QEvent::WindowActivate && !painted) {
            QApplication::setActiveWindow(nullptr);
            QTimer::singleShot(100, &window_, [this] { QApplication::setActiveWindow(&window_); });
        }
        const bool paint = e->type() == QEvent::Paint;
        if (paint && !painted) {
            painted = true;
            hadIcon = !QApplication::windowIcon().isNull();
        }
        if ((paint || e->type() == QEvent::UpdateRequest) && !paintedActive && painted &&
            window_.isActiveWindow()) {
            paintedActive = true;
            hadIconWhenActive = !QApplication::windowIcon().isNull();
        }
        if ((paint || e->type() == QEvent::UpdateRequest) && !QApplication::windowIcon().isNull())
            updatedWithIcon = true;
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

TEST(StartUp, TheWindowIconIsSetRightAfterTheCompleteFirstFrame) {
    TApplication application;
    Application = &application;
    NameApplication(application);
    const QString iconName = QString::fromStdString(application.DesktopFileName);
    QTemporaryDir themes;
    InstallIconTheme(themes, iconName);
    QApplication::setWindowIcon(QIcon()); // as a fresh start has it

    Application->CreateForm(Form1);
    QWidget& window = *PlatformTesting::WidgetOf(*Form1);
    FirstPaintNote note(window);
    window.installEventFilter(&note);
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    // Watched a while after the icon came, for any drawing that was still to come.
    qint64 iconAt = -1;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (iconAt < 0 && !QApplication::windowIcon().isNull()) iconAt = clock.elapsed();
        if ((iconAt >= 0 && clock.elapsed() > iconAt + 300) || clock.elapsed() > 5000)
            QApplication::quit();
    });
    poll.start(5);
    Application->Run();

    EXPECT_TRUE(note.painted) << "the window was never painted";
    EXPECT_FALSE(note.hadIcon) << "the icon was looked up before the first paint";
    EXPECT_TRUE(note.paintedActive) << "the window was never painted active";
    EXPECT_FALSE(note.hadIconWhenActive) << "the icon was looked up before the focus was drawn";
    EXPECT_FALSE(note.updatedWithIcon) << "the window was still being drawn when the icon came";
    EXPECT_EQ(window.windowIcon().name(), iconName) << "the window never got its icon";
    window.removeEventFilter(&note);
    Application->DestroyForms();
    Form1 = nullptr;
    Application = nullptr;
}

// Reading fontconfig ahead on a second thread pays only where another CPU can take it on.
TEST(StartUp, FontConfigIsReadAheadOnlyWithASecondUsableCpu) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &all)) cpus.push_back(cpu);
    if (cpus.size() < 2) GTEST_SKIP() << "this machine gives the test one CPU";
    const auto placeOn = [&](size_t count) {
        cpu_set_t some;
        CPU_ZERO(&some);
        for (size_t k = 0; k < count; ++k) CPU_SET(cpus[k], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
    };
    placeOn(1);
    EXPECT_FALSE(PlatformTesting::FontConfigReadOnSecondThread()) << "on one CPU";
    placeOn(2);
    EXPECT_TRUE(PlatformTesting::FontConfigReadOnSecondThread()) << "on two CPUs";
    sched_setaffinity(0, sizeof all, &all);
}
