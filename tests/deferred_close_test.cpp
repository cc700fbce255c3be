// A close asked for while a print waits is carried out once the outermost handler has ended.
#include "PlatformTesting.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A close inside a handler inside a handler inside a handler: neither inner end closes the
// window, the outermost does.
TEST(DeferredClose, WaitsForTheOutermostOfNestedHandlers) {
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    {
        const HandlerRun outer;
        {
            const HandlerRun middle;
            {
                const HandlerRun inner;
                const InputBlockingWait wait;
                ASSERT_TRUE(DeferCloseWhilePrinting(window));
            }
            EXPECT_TRUE(window.isVisible()) << "closed as the innermost handler ended";
        }
        EXPECT_TRUE(window.isVisible()) << "closed as the middle handler ended";
    }
    EXPECT_FALSE(window.isVisible()) << "still open after the outermost handler";
}

// Outside a print the close is not kept, whatever handler runs.
TEST(DeferredClose, IsNotKeptWithoutAPrint) {
    QWidget window;
    const HandlerRun run;
    EXPECT_FALSE(DeferCloseWhilePrinting(window));
}

} // namespace
