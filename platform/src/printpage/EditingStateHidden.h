// A window's editing state (selections, text cursors, scroll positions, focus) hidden while it is
// rendered, so that the page shows the designed look.
#pragma once

#include <QPointer>
#include <QTextCursor>
#include <vector>

class QPlainTextEdit;
class QWidget;

// While one lives, the window's text boxes show no selection and no text cursor and are
// scrolled to the top, and no widget of the window has keyboard focus, so a rendering shows
// none of what the user left there. Destroying it gives all of that back.
class EditingStateHidden {
public:
    explicit EditingStateHidden(QWidget& window);
    ~EditingStateHidden();
    EditingStateHidden(const EditingStateHidden&) = delete;
    EditingStateHidden& operator=(const EditingStateHidden&) = delete;

private:
    struct TextState {
        QPointer<QPlainTextEdit> edit;
        QTextCursor cursor;
        int horizontal;
        int vertical;
    };
    std::vector<TextState> texts_;
    QPointer<QWidget> focus_;
};
