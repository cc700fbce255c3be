// The desktop's window metrics in the record layout the caption banner asks for.
#pragma once

#include <cstdint>

namespace Desktop {

using BOOL = int;
using UINT = unsigned;
using LONG = std::int32_t;
using BYTE = std::uint8_t;

inline constexpr UINT SPI_GETNONCLIENTMETRICS = 41;

struct LOGFONTA {
    LONG lfHeight; // negative: character height in pixels
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight; // 100 to 900; 400 regular, 700 bold
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[32];
};

struct NONCLIENTMETRICSA {
    UINT cbSize;
    int iBorderWidth;
    int iScrollWidth;
    int iScrollHeight;
    int iCaptionWidth;
    int iCaptionHeight;
    LOGFONTA lfCaptionFont;
    int iSmCaptionWidth;
    int iSmCaptionHeight;
    LOGFONTA lfSmCaptionFont;
    int iMenuWidth;
    int iMenuHeight;
    LOGFONTA lfMenuFont;
    LOGFONTA lfStatusFont;
    LOGFONTA lfMessageFont;
};
using NONCLIENTMETRICS = NONCLIENTMETRICSA;
static_assert(sizeof(NONCLIENTMETRICSA) == 340);

// Answers SPI_GETNONCLIENTMETRICS only: fills *pvParam and returns non-zero when uiParam and
// its cbSize are both 340 and the metrics could be read; otherwise returns 0 and writes nothing.
BOOL SystemParametersInfoA(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);

} // namespace Desktop
