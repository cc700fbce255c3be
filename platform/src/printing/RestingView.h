// A window's widgets in their designed look for the time of a rendering.
#pragma once

#include <QPointer>
#include <QTextCursor>
#include <vector>

class QPlainTextEdit;
class QWidget;

// While one lives, the window's text boxes show no selection and no text cursor and are
// scrolled to the top, and no widget of the window has keyboard focus, so a rendering shows
// none of what the user left there. Destroying it gives all of that back.
class RestingView {
public:
    explicit RestingView(QWidget& window);
    ~RestingView();
    RestingView(const RestingView&) = delete;
    RestingView& operator=(const RestingView&) = delete;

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
