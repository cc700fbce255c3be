// Forms and controls on Qt Widgets: geometry, colours, fonts, activation and event dispatch.
#include "Forms.h"

#include "QtConvert.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

// Puts Qt widgets behind controls and forms and carries Qt's events back to the program's
// handlers. A window event enters FormWidget, becomes Activated or Deactivated on its form, and
// reaches OnActivate through Application->Invoke, the same route a button click takes to OnClick.
// Invoke turns an exception into an error box, and RunModal counts such a box as the main form
// losing and regaining activation. Initialize has to come before a form is built, because a widget
// needs a QApplication. Run then shows the form adopted first.
TApplication* Application = nullptr;

namespace {

// Outer size wanted for a window; Qt sizes the client area, so the frame is taken off once
// the window manager has told its size.
class FormWidget final : public QWidget {
public:
    explicit FormWidget(TForm& owner) : owner_(owner) {}

    QSize outerSize;
    QPoint outerPosition;

protected:
    bool event(QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
            // Later shows skip this. The zero timer fires once the event loop is running again,
            // and is dropped if the widget dies first. If a real activation came earlier, the
            // form's active_ flag makes this call do nothing.
            if (!shownOnce_) {
                shownOnce_ = true;
                // Without a window manager nothing activates the window: do it once shown.
                QTimer::singleShot(0, this, [this] { owner_.Activated(); });
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            FitOuterSizeOnce();
            break;
        default:
            break;
        }
        if (e->type() == QEvent::WindowActivate) {
            owner_.Activated();
        } else if (e->type() == QEvent::WindowDeactivate) {
            // Leaving for another window of this program counts; leaving for another program not.
            QWidget* now = QApplication::activeWindow();
            // With another program in front the active window is null, so the form stays active
            // and coming back does not run OnActivate again.
            if (now && now != this) owner_.Deactivated();
        }
        return QWidget::event(e);
    }

private:
    // A frame with a zero side counts as not yet known, so the attempt is left to a later move,
    // resize or activation. fitted_ is set before resize and move because both can send events
    // that lead back here.
    void FitOuterSizeOnce() {
        if (fitted_ || !isVisible()) return;
        const QSize frame = frameGeometry().size() - geometry().size();
        if (frame.isEmpty()) return;
        fitted_ = true;
        resize(outerSize - frame);
        move(outerPosition);
    }

    TForm& owner_;
    bool shownOnce_ = false;
    bool fitted_ = false;
};

class ImageWidget final : public QWidget {
public:
    ImageWidget(QWidget* parent, const TImage& owner) : QWidget(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const TBitmap* bitmap = owner_.Picture();
        // There is no bitmap until Canvas() is first called; until then only the background shows.
        if (!bitmap) return;
        QPainter painter(this);
        // On paper the bitmap is replayed as vectors, so the figure prints at the printer's
        // resolution instead of as a screen-resolution image scaled up.
        const QPaintEngine::Type engine = painter.paintEngine()->type();
        bitmap->PaintOn(painter, engine == QPaintEngine::Pdf || engine == QPaintEngine::Picture);
    }

private:
    const TImage& owner_;
};

QWidget* NewButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    return button;
}

QWidget* NewMemo(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of typing a tab, so the keyboard can leave the
    // memo.
    memo->setTabChangesFocus(true);
    return memo;
}

} // namespace

TControl::~TControl() = default;

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }
void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}
// Tells whether the control itself is hidden, not whether it is on screen: one left unhidden in a
// form not yet shown counts as visible.
bool TControl::Visible() const { return !widget_->isHidden(); }
void TControl::Show() { widget_->show(); }
void TControl::Hide() { widget_->hide(); }
void TControl::SetAccessibleName(const std::string& name) {
    widget_->setAccessibleName(ToQString(name));
}
void TControl::SetAccessibleDescription(const std::string& description) {
    widget_->setAccessibleDescription(ToQString(description));
}

// The casts to QPushButton in this class hold because NewButton makes the widget. Clicks from the
// user and calls from code both end in Click().
TButton::TButton(QWidget* parent) : TControl(NewButton(parent)) {
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, Widget(),
                     [this] { Click(); });
}
std::string TButton::Caption() const {
    return ToStdString(static_cast<QPushButton*>(Widget())->text());
}
void TButton::SetCaption(const std::string& caption) {
    static_cast<QPushButton*>(Widget())->setText(ToQString(caption));
    SetAccessibleName(caption);
}
void TButton::Click() {
    if (OnClick) Application->Invoke(OnClick);
}

TMemo::TMemo(QWidget* parent) : TControl(NewMemo(parent)) {}
std::string TMemo::Text() const {
    return ToStdString(static_cast<QPlainTextEdit*>(Widget())->toPlainText());
}
void TMemo::SetLines(const std::vector<std::string>& lines) {
    std::string text;
    // The break goes before each line but the first, so "a" and "b" give "a\nb" with no trailing
    // break, and an empty list clears the memo.
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    static_cast<QPlainTextEdit*>(Widget())->setPlainText(ToQString(text));
}
void TMemo::SetColor(TColor color) {
    color_ = color;
    ApplyColours();
}
void TMemo::SetFont(const TFont& font) {
    font_ = font;
    Widget()->setFont(ToQFont(font));
    // QFont carries no colour, so the font's colour has to go into the palette separately.
    ApplyColours();
}
void TMemo::ApplyColours() {
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Base, ToQColor(color_));
    palette.setColor(QPalette::Text, ReadableTextColor(font_.Color, color_));
    Widget()->setPalette(palette);
}

// The image is still under construction here; the widget only keeps the reference and first uses
// it when painting.
TImage::TImage(QWidget* parent) : TControl(new ImageWidget(parent, *this)) {}
TImage::~TImage() = default;
// Creates the bitmap on first use, with the size and pixel ratio the control has then. Set the
// bounds first: a later SetBounds does not resize the bitmap.
TCanvas* TImage::Canvas() {
    if (!bitmap_) {
        bitmap_ = std::make_unique<TBitmap>(Width(), Height(), Widget()->devicePixelRatioF());
        // update() only schedules a paint, so a run of drawing operations can end in a single
        // repaint.
        bitmap_->OnChange = [w = Widget()] { w->update(); };
    }
    return bitmap_->Canvas();
}

struct TForm::Impl {
    std::unique_ptr<FormWidget> widget;
};

TForm::TForm() : impl_(std::make_unique<Impl>()) {
    impl_->widget = std::make_unique<FormWidget>(*this);
    SetColor(clBtnFace);
}

TForm::~TForm() = default;

QWidget* TForm::Widget() const { return impl_->widget.get(); }

std::string TForm::Caption() const { return ToStdString(Widget()->windowTitle()); }
void TForm::SetCaption(const std::string& caption) { Widget()->setWindowTitle(ToQString(caption)); }

// Position and size are those of the outer frame, while ClientWidth is the inside alone.
int TForm::Left() const { return Widget()->frameGeometry().x(); }
int TForm::Top() const { return Widget()->frameGeometry().y(); }
int TForm::Width() const { return Widget()->frameGeometry().width(); }
int TForm::Height() const { return Widget()->frameGeometry().height(); }
int TForm::ClientWidth() const { return Widget()->width(); }

// Takes outer sizes. Before the window is mapped the frame is unknown and counts as zero: a width
// of 400 first becomes a client width of 400, and with a frame 8 wide FitOuterSizeOnce later makes
// it 392. Once the frame is known it comes off right here.
void TForm::SetBounds(int left, int top, int width, int height) {
    FormWidget& w = *impl_->widget;
    w.outerSize = QSize(width, height);
    w.outerPosition = QPoint(left, top);
    const QSize frame = w.frameGeometry().size() - w.geometry().size();
    w.resize(QSize(width, height) - frame);
    w.move(left, top);
}

TPoint TForm::ClientToScreen(TPoint client) const {
    const QPoint p = Widget()->mapToGlobal(QPoint(client.x, client.y));
    return {p.x(), p.y()};
}

void TForm::SetColor(TColor color) {
    color_ = color;
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    Widget()->setPalette(palette);
    Widget()->setAutoFillBackground(true);
}

void TForm::SetFont(const TFont& font) { Widget()->setFont(ToQFont(font)); }

void TForm::ApplyTabOrder() {
    std::vector<TControl*> ordered;
    for (auto& c : controls_)
        if (c->TabOrder >= 0) ordered.push_back(c.get());
    // Equal numbers keep their order in controls_: tab orders 2, -1, 0, 0 give the third control,
    // the fourth, then the first. The second takes no focus, not even by a click.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder < b->TabOrder; });
    for (auto& c : controls_)
        if (c->TabOrder < 0) c->Widget()->setFocusPolicy(Qt::NoFocus);
    // Links neighbours from first to last, since each call places a widget after one already in
    // the chain.
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->Widget(), ordered[i]->Widget());
    if (!ordered.empty()) ordered.front()->Widget()->setFocus();
}

void TForm::Show() {
    ApplyTabOrder();
    Widget()->show();
}

// The show timer, window activation and the end of a modal dialog can all arrive here; active_
// lets one through until Deactivated is called.
void TForm::Activated() {
    if (active_) return;
    active_ = true;
    if (OnActivate) Application->Invoke(OnActivate);
}

void TForm::Deactivated() { active_ = false; }

struct TApplication::Impl {
    std::unique_ptr<QApplication> ownApp;
    std::vector<std::unique_ptr<TForm>> forms;
    int argc = 0;
};

TApplication::TApplication() : impl_(std::make_unique<Impl>()) {}
// Forms hold widgets, which must be gone before the QApplication in ownApp is.
TApplication::~TApplication() { DestroyForms(); }

namespace {

// Wayland ignores the positions the window and its dialog are placed at: prefer XWayland
// unless the user chose a platform.
void ChoosePlatform() {
    if (std::getenv("QT_QPA_PLATFORM")) return;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset. With both displays set, xcb is chosen; with DISPLAY
    // alone, Qt picks for itself.
    if (display && *display) {
        if (wayland && *wayland) setenv("QT_QPA_PLATFORM", "xcb", 1);
        return;
    }
    if (wayland && *wayland) return;
    std::fprintf(stderr,
                 "%s: no graphical display found; run it on a desktop, or set DISPLAY to an X "
                 "server (for example DISPLAY=:0).\n",
                 program_invocation_short_name);
    std::exit(1);
}

} // namespace

void TApplication::Initialize(int& argc, char** argv) {
    // If the process already has a QApplication, it is used as it stands and ownApp stays null.
    if (QApplication::instance()) return;
    // Qt reads QT_QPA_PLATFORM while QApplication is constructed, so the choice must be made
    // before that.
    ChoosePlatform();
    impl_->ownApp = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(ToQString(Title));
    if (!DesktopFileName.empty()) {
        QGuiApplication::setDesktopFileName(ToQString(DesktopFileName));
        QApplication::setWindowIcon(QIcon::fromTheme(ToQString(DesktopFileName)));
    }
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
    impl_->forms.push_back(std::move(form));
}

TForm* TApplication::MainForm() const {
    // The first form adopted is the main one, so the order of AdoptForm calls matters.
    return impl_->forms.empty() ? nullptr : impl_->forms.front().get();
}

void TApplication::DestroyForms() { impl_->forms.clear(); }

int TApplication::Run() {
    if (TForm* main = MainForm()) main->Show();
    return QApplication::exec();
}

// Keeps a handler's exceptions from passing through Qt's event loop, which does not support them.
void TApplication::Invoke(const TNotifyEvent& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException("An unexpected error occurred.");
    }
}

int TApplication::RunModal(QDialog& dialog) {
    TForm* main = MainForm();
    if (main) main->Deactivated();
    const int result = dialog.exec();
    // Runs OnActivate again before the result is returned, unless the window's own activation
    // event has already done so.
    if (main) main->Activated();
    return result;
}
