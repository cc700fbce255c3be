// The pseudo-language that tests show the program in: every text longer and accented.
#pragma once

#include <string>

// source, each of its lines accented and bracketed, "[Ŝöļvé~~]", and 40 % longer than the
// English (rounded up, counted in characters) with the brackets and tildes; empty lines
// stay empty and placeholders (%1 to %9) stay as they are, so a text that fits in this
// language fits wherever a translation is as long, and one shown without brackets bypassed
// the translation.
std::string PseudoTranslation(const std::string& source);
