// Colors, points, rectangles and the abstract drawing canvas with its pen, brush and font.
#pragma once

#include <cstdint>
#include <string>

// A color as 0x00BBGGRR, or a system color (high bit set) resolved from the desktop palette
// when it is drawn.
using TColor = std::uint32_t;

constexpr TColor TColorFromRGB(int r, int g, int b) {
    return TColor(r & 0xFF) | TColor(g & 0xFF) << 8 | TColor(b & 0xFF) << 16;
}
constexpr int GetRValue(TColor c) { return int(c & 0xFF); }
constexpr int GetGValue(TColor c) { return int(c >> 8 & 0xFF); }
constexpr int GetBValue(TColor c) { return int(c >> 16 & 0xFF); }

inline constexpr TColor clBlack = TColorFromRGB(0, 0, 0);
inline constexpr TColor clBlue = TColorFromRGB(0, 0, 255);
inline constexpr TColor clGreen = TColorFromRGB(0, 128, 0);
inline constexpr TColor clRed = TColorFromRGB(255, 0, 0);
inline constexpr TColor clYellow = TColorFromRGB(255, 255, 0);
inline constexpr TColor clWhite = TColorFromRGB(255, 255, 255);
inline constexpr TColor clSystemColor = 0x80000000u;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;

constexpr bool IsSystemColor(TColor c) { return (c & clSystemColor) != 0; }

struct TPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

enum TBrushStyle { bsSolid, bsClear };

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2 };
using TFontStyles = unsigned; // a set of TFontStyle bits

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TFont {
    std::string Name = "MS Sans Serif";
    // Negative: character height in pixels; positive: cell height. -11 is 8 points at 96 ppi.
    int Height = -11;
    TFontStyles Style = 0;
    TColor Color = clWindowText;
};

// A drawing surface. Pen, brush and font are plain state that each operation reads. Right and
// bottom edges of rectangles are exclusive.
class TCanvas {
public:
    TPen Pen;
    TBrush Brush;
    TFont Font;

    virtual ~TCanvas() = default;

    // Size of the surface in logical pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Fills the rectangle with the brush color, whatever the brush style.
    virtual void FillRect(const TRect& rect) = 0;
    // Outlines the ellipse inscribed in the box with the pen; fills it first if the brush is solid.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Draws the arc of the ellipse inscribed in (x1, y1)-(x2, y2), counter-clockwise on screen,
    // from the ray through (x3, y3) to the ray through (x4, y4), with the pen.
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    // Writes text with its top-left corner at (x, y); on a brush-colored background when the
    // brush is solid, transparently when it is clear.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Width of text in the current font, in whole pixels, never less than it takes drawn.
    virtual int TextWidth(const std::string& text) = 0;
};
