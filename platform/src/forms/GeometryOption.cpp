// The main window's rectangle as Qt's -geometry option asks for it, read as X programs read it.
#include "WindowsAtStart.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

// The unsigned number at the start of text, taken off it.
std::optional<int> TakeNumber(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() || value < 0) return std::nullopt;
    text.remove_prefix(std::size_t(end - text.data()));
    return value;
}

// "+N" or "-N" at the start of text, taken off it; fromFar says whether it was "-N".
std::optional<int> TakeOffset(std::string_view& text, bool& fromFar) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return std::nullopt;
    fromFar = text.front() == '-';
    text.remove_prefix(1);
    return TakeNumber(text);
}

} // namespace

QRect WithGeometryOption(const std::string& spec, const QRect& outer, const QMargins& frame,
                         const QRect& screen) {
    std::string_view text = spec;
    if (text.starts_with('=')) text.remove_prefix(1);
    QSize client = outer.size().shrunkBy(frame);
    if (!text.empty() && text.front() != '+' && text.front() != '-') {
        const std::optional<int> width = TakeNumber(text);
        if (!width || text.empty() || (text.front() != 'x' && text.front() != 'X')) return outer;
        text.remove_prefix(1);
        const std::optional<int> height = TakeNumber(text);
        if (!height) return outer;
        client = QSize(*width, *height);
    }
    QRect asked(outer.topLeft(), client.grownBy(frame));
    if (!text.empty()) {
        bool fromRight = false, fromBottom = false;
        const std::optional<int> x = TakeOffset(text, fromRight);
        const std::optional<int> y = x ? TakeOffset(text, fromBottom) : std::nullopt;
        if (!y || !text.empty()) return outer;
        asked.moveLeft(fromRight ? screen.right() + 1 - *x - asked.width() : screen.left() + *x);
        asked.moveTop(fromBottom ? screen.bottom() + 1 - *y - asked.height() : screen.top() + *y);
    }
    return asked;
}
