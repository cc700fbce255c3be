// A canvas that draws nothing and logs every call with the state it would have drawn with.
#pragma once

#include "Graphics.h"

#include <sstream>
#include <string>
#include <vector>

// Turns drawing calls into lines of text that a test can compare in order. Each drawing override
// reads the pen, brush or font as it stands at that moment and passes it to Log, so a later change
// of state leaves earlier lines alone.
class RecordingCanvas final : public TCanvas {
public:
    RecordingCanvas(int width, int height) : width_(width), height_(height) {}

    std::vector<std::string> log;

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void FillRect(const TRect& r) override {
        Log("FillRect", Brush.Style == bsSolid ? "solid" : "clear", Hex(Brush.Color), r.Left, r.Top,
            r.Right, r.Bottom);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        Log("Ellipse", Hex(Pen.Color), Pen.Width, Brush.Style == bsSolid ? "solid" : "clear", x1,
            y1, x2, y2);
    }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
        Log("Arc", Hex(Pen.Color), Pen.Width, x1, y1, x2, y2, x3, y3, x4, y4);
    }
    void TextOut(int x, int y, const std::string& text) override {
        Log("TextOut", Brush.Style == bsSolid ? "solid" : "clear",
            Font.Style & fsBold ? "bold" : "plain", Hex(Font.Color), x, y, "'" + text + "'");
    }
    // Six units per byte whatever the font, so "AB" is 12 wide and measured positions don't depend
    // on installed fonts. Measuring adds no line to the log.
    int TextWidth(const std::string& text) override { return int(text.size()) * 6; }

private:
    // Uses its own stream so that std::hex can't carry over to the coordinates; 255 gives "ff",
    // without prefix or padding.
    static std::string Hex(TColor c) {
        std::ostringstream out;
        out << std::hex << c;
        return out.str();
    }
    template <typename... Args> void Log(const char* op, const Args&... args) {
        std::ostringstream out;
        out << op;
        ((out << ' ' << args), ...);
        log.push_back(out.str());
    }

    int width_;
    int height_;
};
