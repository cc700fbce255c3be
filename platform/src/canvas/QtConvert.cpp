// Palette lookups for system colors, contrast for text, and font height conventions.
#include "QtConvert.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <cmath>

QColor ToQColor(TColor color) {
    if (!IsSystemColor(color)) return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case clBtnFace:
        return palette.color(QPalette::Button);
    case clWindowText:
    default:
        return palette.color(QPalette::WindowText);
    }
}

namespace {

double Luminance(const QColor& c) {
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
}

} // namespace

QColor ReadableTextColor(TColor text, TColor background) {
    const QColor fore = ToQColor(text);
    const QColor back = ToQColor(background);
    const double backLuminance = Luminance(back);
    if (std::abs(Luminance(fore) - backLuminance) >= 0.4) return fore;
    return backLuminance > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

namespace {

// The layout was designed for a narrow sans serif face; the wide default sans of most Linux
// desktops would wrap and cut the instructions. Prefer metrically close faces when present.
void PreferNarrowSubstitutes() {
    static const bool done = [] {
        QFont::insertSubstitutions(
            "MS Sans Serif", {"Liberation Sans", "Arimo", "Nimbus Sans", "Arial", "Helvetica"});
        return true;
    }();
    (void)done;
}

// The face itself when installed, else its first installed substitute. Given a missing face,
// Qt would sort the whole font list twice for fallbacks before it reached a substitute.
QString FirstInstalled(const QString& name) {
    PreferNarrowSubstitutes();
    QStringList candidates = QFont::substitutes(name);
    if (candidates.isEmpty()) return name;
    candidates.prepend(name);
    const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : candidates)
        for (const QString& family : installed)
            if (family.compare(candidate, Qt::CaseInsensitive) == 0) return family;
    return name;
}

// Looked up once a face: every drawing of text asks.
QString InstalledFace(const QString& name) {
    static QHash<QString, QString> chosen;
    const auto known = chosen.constFind(name);
    if (known != chosen.constEnd()) return *known;
    return *chosen.insert(name, FirstInstalled(name));
}

} // namespace

QFont ToQFont(const TFont& font) {
    QFont q(InstalledFace(ToQString(font.Name)));
    q.setBold(font.Style & fsBold);
    q.setItalic(font.Style & fsItalic);
    if (font.Height < 0) {
        q.setPixelSize(-font.Height);
    } else if (font.Height > 0) {
        // A cell height includes the leading above the characters: scale the em to fit it.
        q.setPixelSize(font.Height);
        const int cell = QFontMetrics(q).height();
        if (cell > 0) q.setPixelSize(std::max(1, font.Height * font.Height / cell));
    }
    return q;
}
