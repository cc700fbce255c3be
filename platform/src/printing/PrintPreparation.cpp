// The first print's set-up on an idle moment: libcups opened, the busy pointer built.
//
// The busy pointer is built by the platform from the cursor theme the first time a window
// shows it and is kept for every window after; an unmapped window of our own asks for it.
#include "Printing.h"

#include "CupsLibrary.h"
#include "Exception.h"

#include <QCursor>
#include <QWindow>

void PreparePrinting() {
    try {
        OpenCups();
    } catch (const Exception&) {
        // Kept by the library's loader for the print to say.
    }
    QWindow never;
    never.create();
    never.setCursor(QCursor(Qt::WaitCursor));
}
