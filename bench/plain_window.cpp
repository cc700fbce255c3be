// A plain Qt 6 Widgets program with the main window's controls, written as anyone would write it:
// nothing of the project's code, so that start-up is compared with Qt's own cost and not with a
// copy of our work.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle("Tavenic Rings");
    window.resize(636, 426);
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    window.setFont(font);

    QPushButton solve("Solve", &window);
    solve.setGeometry(376, 16, 179, 25);

    QPlainTextEdit memo(&window);
    memo.setGeometry(80, 16, 273, 145);
    QFont memoFont("Liberation Sans");
    memoFont.setPixelSize(13);
    memo.setFont(memoFont);
    QPalette palette = memo.palette();
    palette.setColor(QPalette::Base, Qt::yellow);
    memo.setPalette(palette);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setPlainText("The five Tavenic rings overlap to create 9 \n"
                      "separate  areas.  Assign one of the digits 1 \n"
                      "through 9 to each of the areas so that the \n"
                      "numbers in each ring sum to the same value.\n"
                      "\n"
                      "There are several unique solutions.  Try to \n"
                      "find at least one on your own before pressing \n"
                      "the \"Solve\" button.\n"
                      ".");

    QPushButton print("Print", &window);
    print.setGeometry(376, 56, 177, 25);

    QLabel image(&window);
    image.setGeometry(80, 176, 473, 241);
    // Five rings and the letters of their nine areas, drawn as a plain program would draw them.
    QPixmap picture(473, 241);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        const struct {
            int x, y;
            Qt::GlobalColor color;
        } rings[] = {{78, 80, Qt::blue},
                     {236, 80, Qt::black},
                     {394, 80, Qt::red},
                     {157, 160, Qt::yellow},
                     {315, 160, Qt::darkGreen}};
        for (const auto& ring : rings) {
            painter.setPen(QPen(ring.color, 6));
            painter.drawEllipse(QPoint(ring.x, ring.y), 70, 70);
        }
        painter.setPen(Qt::black);
        QFont letters("Liberation Sans");
        letters.setPixelSize(11);
        letters.setBold(true);
        painter.setFont(letters);
        const QPoint at[] = {{76, 85},   {115, 125}, {155, 165}, {194, 125}, {234, 85},
                             {273, 125}, {313, 165}, {352, 125}, {390, 85}};
        for (int k = 0; k < 9; ++k) painter.drawText(at[k], QString(QChar('A' + k)));
    }
    image.setPixmap(picture);

    solve.setFocus();
    window.show();
    return app.exec();
}
