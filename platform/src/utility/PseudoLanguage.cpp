// The pseudo-language, accented from Latin-1 and Latin Extended-A only, which every Latin face has.
#include "Languages.h"

#include <cctype>
#include <string_view>

namespace {

// The accented letter for each of a to z and A to Z; unaccented where none reads well.
constexpr std::string_view kLower[26] = {"á", "b", "ç", "ď", "é", "f", "ĝ", "ĥ", "î",
                                         "ĵ", "ķ", "ļ", "m", "ñ", "ö", "p", "q", "ŕ",
                                         "š", "ţ", "ü", "v", "ŵ", "x", "ý", "ž"};
constexpr std::string_view kUpper[26] = {"Å", "B", "Ç", "Ď", "É", "F", "Ĝ", "Ĥ", "Î",
                                         "Ĵ", "Ķ", "Ļ", "M", "Ñ", "Ö", "P", "Q", "Ŕ",
                                         "Š", "Ţ", "Ü", "V", "Ŵ", "X", "Ý", "Ž"};

int CharacterCount(std::string_view utf8) {
    int count = 0;
    // UTF-8 continuation bytes (binary 10xxxxxx) are not counted, so the two bytes of "é" make one
    // character.
    for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string PseudoLine(std::string_view line) {
    if (line.empty()) return {};
    std::string accented = "[";
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // The digit is copied along with its %, and ++i skips it; a % at the end of the line is
        // copied as an ordinary character.
        if (c == '%' && i + 1 < line.size() &&
            std::isdigit(static_cast<unsigned char>(line[i + 1]))) {
            accented += line.substr(i, 2);
            ++i;
        } else if (c >= 'a' && c <= 'z') {
            accented += kLower[c - 'a'];
        } else if (c >= 'A' && c <= 'Z') {
            accented += kUpper[c - 'A'];
        } else {
            // Bytes of letters outside ASCII come through here one by one and unchanged, so their
            // sequences stay intact.
            accented += c;
        }
    }
    const int length = CharacterCount(line);
    const int wanted = (length * 14 + 9) / 10; // 40 % longer, rounded up
    // The 2 is for the brackets. 10 characters want 14, so 2 tildes; 5 want 7, so none; 1 wants 2,
    // which gives -1, hence the test below.
    const int tildes = wanted - length - 2;
    accented += std::string(tildes > 0 ? tildes : 0, '~');
    return accented + "]";
}

} // namespace

std::string PseudoTranslation(const std::string& source) {
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = source.find_first_of("\r\n", start);
        // On the last line end is npos, and substr cuts the overlong count at the end of source.
        result += PseudoLine(std::string_view(source).substr(start, end - start));
        if (end == source.npos) break;
        // "\r\n" is two breaks with an empty line between them, which adds no brackets.
        result += source[end];
        start = end + 1;
    }
    return result;
}
