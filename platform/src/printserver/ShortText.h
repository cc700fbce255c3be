// Text from outside (a server's header, a setting) made fit for a one-line message.
#pragma once

#include <string>
#include <string_view>

// The most of a text from outside that a message quotes.
constexpr size_t kLongestQuoted = 200;

// At most most bytes of text, cut at a character's boundary and marked "..." where cut, with
// every control character shown as "?".
inline std::string Shortened(std::string_view text, size_t most = kLongestQuoted) {
    const bool cut = text.size() > most;
    if (cut) {
        size_t end = most;
        // Not inside a UTF-8 sequence: back to the byte that starts a character.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
        text = text.substr(0, end);
    }
    std::string shown(text);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return cut ? shown + "..." : shown;
}
