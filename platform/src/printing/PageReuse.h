// A printed page rendered once and given again for as long as nothing that draws it changes.
#pragma once

#include "PrintPaper.h"

#include <QByteArray>
#include <QString>

class QWidget;

// The page's key is everything the PDF writer would be given: the window is painted onto a
// recording device that answers every question as the page does (its engine's type and
// features, its size and resolution), and every paint call and state change the page's engine
// would receive is written down in full (text and fonts, pens, brushes, transforms, clips,
// paths, images' pixels), with the paper and the title. The same record means the same calls
// to the writer and so the same page; any difference renders the page anew.
class ReusedPage {
public:
    struct Page {
        QByteArray pdf;
        bool reused;
    };
    // The page the window shows now on paper, as RenderPage gives it.
    Page Render(QWidget& window, const Paper& paper, const QString& title);

private:
    QByteArray key_;
    QByteArray pdf_;
};

// The record behind the page's key: equal for two windows exactly when their pages are.
QByteArray PageKey(QWidget& window, const Paper& paper, const QString& title);

// The one page the program keeps for its prints.
ReusedPage& KeptPrintPage();
