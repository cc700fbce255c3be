// A plain Qt 6 program that writes the worksheet's page with QPdfWriter, as anyone would write
// it: the instructions in a text box and the rings drawn as vectors, rendered onto an A4 page;
// with --answers a second page of the eight solutions. Nothing of the project's code, so that
// the worksheet is compared with Qt's own cost. Usage: plain_worksheet FILE [--answers]
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Digits = std::array<int, 9>;

// Writes a one-page PDF of the instructions and empty rings, with an optional second page of
// solved figures. main renders a Sheet through a painter scaled from screen pixels to the page,
// and for the answers calls Solutions and passes each result to DrawFigure as a string of nine
// digits. One table, kRings, serves both the drawing and the search. Its region ranges include
// both ends and overlap by one, so regions 1, 3, 5 and 7 each count in two sums.
struct Ring {
    int x, y;
    Qt::GlobalColor color;
    int first, last; // the regions inside it
};
constexpr Ring kRings[] = {{78, 80, Qt::blue, 0, 1},
                           {236, 80, Qt::black, 1, 3},
                           {394, 80, Qt::red, 3, 5},
                           {157, 160, Qt::yellow, 5, 7},
                           {315, 160, Qt::darkGreen, 7, 8}};
constexpr QPoint kLabels[] = {{76, 85},   {115, 125}, {155, 165}, {194, 125}, {234, 85},
                              {273, 125}, {313, 165}, {352, 125}, {390, 85}};

// Draws at the painter's origin, so callers translate first. It leaves its own pen, font and
// antialiasing set on the painter; a caller that draws on afterwards must save and restore.
void DrawFigure(QPainter& painter, const QString& labels) {
    painter.fillRect(QRect(0, 0, 473, 241), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Ring& ring : kRings) {
        painter.setPen(QPen(ring.color, 6));
        painter.drawEllipse(QPoint(ring.x, ring.y), 70, 70);
    }
    // Blank or null labels give the rings alone. Otherwise labels needs nine characters, one for
    // each region in order.
    if (labels.trimmed().isEmpty()) return;
    painter.setPen(Qt::black);
    QFont letters("Liberation Sans");
    letters.setPixelSize(11);
    letters.setBold(true);
    painter.setFont(letters);
    for (int k = 0; k < 9; ++k) painter.drawText(kLabels[k], labels.mid(k, 1));
}

std::vector<Digits> Solutions() {
    std::vector<Digits> found;
    // The digits must start in ascending order: next_permutation then visits all 362880
    // arrangements and returns false when it wraps round. Solutions therefore come out in
    // lexicographic order.
    Digits d{1, 2, 3, 4, 5, 6, 7, 8, 9};
    do {
        const auto sum = [&](const Ring& r) {
            int s = 0;
            for (int k = r.first; k <= r.last; ++k) s += d[size_t(k)];
            return s;
        };
        // For example, 8 3 7 1 6 4 5 2 9 is kept: 8+3, 3+7+1, 1+6+4, 4+5+2 and 2+9 all make 11.
        if (std::all_of(std::begin(kRings), std::end(kRings),
                        [&](const Ring& r) { return sum(r) == sum(kRings[0]); }))
            found.push_back(d);
    } while (std::next_permutation(d.begin(), d.end()));
    return found;
}

// The window the page shows: white, the instructions and the figure.
class Sheet final : public QWidget {
public:
    Sheet() : memo_(this) {
        resize(636, 426);
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::white));
        memo_.setGeometry(80, 16, 273, 145);
        QFont font("Liberation Sans");
        font.setPixelSize(13);
        memo_.setFont(font);
        memo_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo_.setPlainText("The five Tavenic rings overlap to create 9 \n"
                           "separate  areas.  Assign one of the digits 1 \n"
                           "through 9 to each of the areas so that the \n"
                           "numbers in each ring sum to the same value.\n"
                           "\n"
                           "There are several unique solutions.  Try to \n"
                           "find at least one on your own before pressing \n"
                           "the \"Solve\" button.\n"
                           ".");
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Puts the figure below the memo, which ends at y = 161.
        painter.translate(80, 176);
        DrawFigure(painter, QString());
    }

private:
    // As a member it is destroyed before the QWidget base, which removes it from the parent's
    // children, so the parent does not delete it a second time.
    QPlainTextEdit memo_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const bool answers = argc > 2 && std::strcmp(argv[2], "--answers") == 0;
    // Must come before the QApplication, which chooses its platform plugin when constructed; with
    // this one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFile file(argv[1]);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    {
        // The inner block ends the painter and then the writer before the file is flushed, so that
        // the finished document is in the file when its errors are checked.
        QPdfWriter pdf(&file);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setTitle("Tavenic Rings");
        QPainter painter(&pdf);
        // One layout pixel is 1/96 inch, or 12.5 units at 1200 dpi, so the sheet's 636 pixels
        // become 6.625 inches. The scale also holds for the second page.
        painter.scale(1200 / 96.0, 1200 / 96.0);
        Sheet sheet;
        sheet.render(&painter);
        if (answers) {
            pdf.newPage();
            QFont font("Liberation Sans");
            font.setPixelSize(30);
            font.setBold(true);
            painter.setFont(font);
            painter.drawText(QPointF(60, 86), "Answer key");
            const std::vector<Digits> solutions = Solutions();
            for (size_t k = 0; k < solutions.size(); ++k) {
                QString labels;
                for (int digit : solutions[k]) labels += QString::number(digit);
                painter.save();
                // Integer division fills a column of four before starting the next: k = 5 gives
                // column 1, row 1, at (440, 350).
                painter.translate(60 + double(k / 4) * 380, 144 + double(k % 4) * 206);
                font.setPixelSize(16);
                painter.setFont(font);
                painter.drawText(QPointF(0, 16), QString::number(k + 1) + ".");
                painter.translate(0, 26);
                // At 0.7 the figure is about 331 wide and 169 high, which with the 26 above it
                // fits the 380 by 206 cell.
                painter.scale(0.7, 0.7);
                DrawFigure(painter, labels);
                // Undoes the shift and the scale, so that the next cell is again measured from the
                // page's corner.
                painter.restore();
            }
        }
    }
    // Buffered data may fail to reach the disk only here, for instance when it is full, so this
    // too ends with status 1.
    if (!file.flush()) return 1;
    file.close();
    return file.error() == QFile::NoError ? 0 : 1;
}
