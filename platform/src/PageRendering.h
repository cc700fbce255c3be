// A window's client area as one PDF page, drawn as the printed worksheet shows it.
#pragma once

#include "PrintPaper.h"

#include <QByteArray>
#include <QString>

class QWidget;

// The page as a complete PDF document in memory, the window in its resting look (no
// selection, cursor or focus) at its designed size from the top-left of the printable area;
// throws Exception rather than return a partial one.
QByteArray RenderPage(QWidget& window, const Paper& paper, const QString& title);
