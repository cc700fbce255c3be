// Whether a text box shows each of its lines whole, as the box itself lays them out.
#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

// Whether every paragraph is one line on screen and the last one ends inside the box.
inline bool ShowsEveryLineWhole(const QPlainTextEdit& memo) {
    int bottom = 0;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        const QRect start = memo.cursorRect(cursor);
        cursor.movePosition(QTextCursor::EndOfBlock);
        const QRect end = memo.cursorRect(cursor);
        if (start.top() != end.top()) return false;
        bottom = end.bottom();
    }
    return bottom < memo.viewport()->height();
}
