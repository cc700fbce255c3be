// The text boxes' cursors and scroll positions are set aside and put back; focus likewise.
#include "EditingStateHidden.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>

EditingStateHidden::EditingStateHidden(QWidget& window) {
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == &window || window.isAncestorOf(focused))) {
        focus_ = focused;
        focused->clearFocus();
    }
    for (QPlainTextEdit* edit : window.findChildren<QPlainTextEdit*>()) {
        texts_.push_back({edit, edit->textCursor(), edit->horizontalScrollBar()->value(),
                          edit->verticalScrollBar()->value()});
        // A cursor at the start, without selection, also scrolls the text to its top.
        edit->setTextCursor(QTextCursor(edit->document()));
    }
}

EditingStateHidden::~EditingStateHidden() {
    for (const TextState& text : texts_) {
        if (!text.edit) continue;
        // Setting the cursor scrolls it into view, so the scroll position comes back last.
        text.edit->setTextCursor(text.cursor);
        text.edit->horizontalScrollBar()->setValue(text.horizontal);
        text.edit->verticalScrollBar()->setValue(text.vertical);
    }
    if (focus_ && !QApplication::focusWidget()) focus_->setFocus(Qt::OtherFocusReason);
}
