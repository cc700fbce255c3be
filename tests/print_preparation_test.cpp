// The first print's own set-up, opening the print library, comes on an idle moment a while
// after the complete window, never before its first paint.
#include "NameApplication.h"
#include "PlatformTesting.h"
#include "U_TavenicRings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Notes when the window was first painted and whether the library had been tried by then.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& clock) : clock_(clock) {}
    qint64 at = -1;
    bool libraryTried = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && at < 0) {
            at = clock_.elapsed();
            libraryTried = PlatformTesting::PrintLibraryTried();
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

} // namespace

TEST(PrintPreparation, TheLibraryIsOpenedASecondAfterTheWindowIsCompleteNotBefore) {
    PlatformTesting::SetPrintLibraryName(""); // nothing tried yet
    TApplication application;
    Application = &application;
    NameApplication(application);
    Application->CreateForm(Form1);
    QElapsedTimer clock;
    clock.start();
    FirstPaint paint(clock);
    QWidget& window = *PlatformTesting::WidgetOf(*Form1);
    window.installEventFilter(&paint);
    qint64 triedAt = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (triedAt < 0 && PlatformTesting::PrintLibraryTried()) triedAt = clock.elapsed();
        if (triedAt >= 0 || clock.elapsed() > 5000) QApplication::quit();
    });
    poll.start(5);
    Application->Run();

    ASSERT_GE(paint.at, 0) << "the window was never painted";
    EXPECT_FALSE(paint.libraryTried) << "the library was opened before the first paint";
    ASSERT_GE(triedAt, 0) << "the library was never opened before a print";
    EXPECT_GE(triedAt - paint.at, 1000) << "opened before the window had been complete a second";
    window.removeEventFilter(&paint);
    Application->DestroyForms();
    Form1 = nullptr;
    Application = nullptr;
}
