// The start-up benchmark's baseline: a bare Qt Widgets window with the main window's four controls.
#include "Layout.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace {

// The face the program's layout font resolves to on a Debian desktop.
QFont LayoutFont(const TFont& font) {
    QFont q("Liberation Sans");
    // Height counts pixels as a negative number: -11 becomes a pixel size of 11.
    q.setPixelSize(-font.Height);
    return q;
}

void Place(QWidget& widget, const ControlLayout& layout) {
    // For a child widget these coordinates are relative to its parent's top left corner.
    widget.setGeometry(layout.left, layout.top, layout.width, layout.height);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const MainWindowLayout& l = kMainWindow;

    QWidget window;
    window.setWindowTitle(l.caption);
    window.setGeometry(l.left, l.top, l.width, l.height);
    window.setFont(LayoutFont(l.font));

    // The controls are locals declared after their parent, so they are destroyed first and take
    // themselves off its child list; the window then does not delete them again.
    QPushButton solve(l.solveButton.caption, &window);
    Place(solve, l.solveButton);

    QPlainTextEdit memo(&window);
    Place(memo, l.memo);
    // Set on the memo itself, this replaces the font it would inherit from the window.
    memo.setFont(LayoutFont(l.memoFont));
    // Changing a copy of the memo's palette leaves its other colours as they were.
    QPalette palette = memo.palette();
    palette.setColor(QPalette::Base, QColor(GetRValue(l.memoColor), GetGValue(l.memoColor),
                                            GetBValue(l.memoColor)));
    memo.setPalette(palette);
    QString text;
    for (const std::string& line : l.instructions) text += QString::fromStdString(line) + '\n';
    // Drops the newline added after the last line, which would show as an extra empty line.
    memo.setPlainText(text.chopped(1));

    QPushButton print(l.printButton.caption, &window);
    Place(print, l.printButton);

    QLabel image(&window);
    Place(image, l.image);
    QPixmap picture(l.image.width, l.image.height);
    // A new pixmap's contents are undefined until it is filled.
    picture.fill(window.palette().color(QPalette::Button));
    image.setPixmap(picture);

    window.show();
    return app.exec();
}
