// What start-up adds before the first paint, the display decision and the instructions' fit,
// against a bare Qt window shown and painted in the same run. Run it on the display to judge
// (an X server: DISPLAY; a Wayland session; QT_QPA_PLATFORM=offscreen for the fit alone).
#include "Forms.h"
#include "Layout.h"
#include "PlatformTesting.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void MemoAsDesigned(TMemo& memo) {
    const ControlLayout& l = kMainWindow.memo;
    memo.SetBounds(l.left, l.top, l.width, l.height);
    memo.SetFont(kMainWindow.memoFont);
    memo.SetLines(kMainWindow.instructions);
}

// A form with one memo, laid out as the window's when asked to.
class MemoForm final : public TForm {
public:
    explicit MemoForm(bool asDesigned) {
        TMemo* memo = Add<TMemo>();
        if (asDesigned) MemoAsDesigned(*memo);
    }
};

} // namespace

static void BM_BareWindowShownAndPainted(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        window.resize(kMainWindow.width, kMainWindow.height);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("never exposed");
        window.repaint();
    }
}
BENCHMARK(BM_BareWindowShownAndPainted)->Unit(benchmark::kMicrosecond);

static void BM_DisplayDecision(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlatformTesting::ChoosePlatformHere({}));
}
BENCHMARK(BM_DisplayDecision)->Unit(benchmark::kMicrosecond);

// Qt's text box given the same geometry, font and text, without any fit.
static void BM_PlainTextEditAsDesigned(benchmark::State& state) {
    const QFont font = PlatformTesting::QtFont(kMainWindow.memoFont);
    QStringList lines;
    for (const std::string& line : kMainWindow.instructions) lines << QString::fromStdString(line);
    const QString text = lines.join('\n');
    for (auto _ : state) {
        QWidget parent;
        QPlainTextEdit memo(&parent);
        const ControlLayout& l = kMainWindow.memo;
        memo.setGeometry(l.left, l.top, l.width, l.height);
        memo.setFont(font);
        memo.setPlainText(text);
    }
}
BENCHMARK(BM_PlainTextEditAsDesigned)->Unit(benchmark::kMicrosecond);

// The text box's own work, fit included, is the difference between these two.
static void BM_MemoFormEmpty(benchmark::State& state) {
    for (auto _ : state) MemoForm form(false);
}
BENCHMARK(BM_MemoFormEmpty)->Unit(benchmark::kMicrosecond);

static void BM_MemoFormFittedAsDesigned(benchmark::State& state) {
    for (auto _ : state) MemoForm form(true);
}
BENCHMARK(BM_MemoFormFittedAsDesigned)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
