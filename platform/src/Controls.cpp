// Controls on Qt widgets: buttons, the memo and the image control that shows a bitmap.
#include "Access.h"
#include "BitmapPainting.h"
#include "QtConvert.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <utility>

namespace {

// Puts the public controls on Qt widgets. Small factory functions create each widget as a child of
// the form's widget, and TControl keeps a plain pointer to it and forwards geometry, visibility
// and focus. A button's click runs through Application->Invoke. Drawing on an image control goes
// into its bitmap, whose change callback schedules a repaint, and the paint event then reads the
// bitmap back through the owner.
class ImageWidget final : public QWidget {
public:
    ImageWidget(QWidget& parent, const TImage& owner) : QWidget(&parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // Asked for at each paint, since the bitmap appears only with the first call of Canvas;
        // until then nothing is painted.
        const TBitmap* bitmap = owner_.Picture();
        if (!bitmap) return;
        QPainter painter(this);
        // On paper the bitmap is replayed as vectors, so the figure prints at the printer's
        // resolution instead of as a screen-resolution image scaled up.
        const QPaintEngine::Type engine = painter.paintEngine()->type();
        // A QPicture recording gets the separate operations too, so it can still be scaled without
        // loss when it is played back.
        PaintBitmap(*bitmap, painter,
                    engine == QPaintEngine::Pdf || engine == QPaintEngine::Picture);
    }

private:
    const TImage& owner_;
};

std::unique_ptr<PlatformAccess::ControlImpl> OnWidget(QWidget* widget) {
    return std::make_unique<PlatformAccess::ControlImpl>(PlatformAccess::ControlImpl{widget});
}

QWidget& Parent(TForm& owner) { return PlatformAccess::Widget(owner); }

QPushButton* NewButton(TForm& owner) {
    auto* button = new QPushButton(&Parent(owner));
    button->setAutoDefault(false);
    return button;
}

QPlainTextEdit* NewMemo(TForm& owner) {
    auto* memo = new QPlainTextEdit(&Parent(owner));
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of typing a tab character, so keyboard users can
    // leave the memo.
    memo->setTabChangesFocus(true);
    return memo;
}

// The cast is unchecked. It holds because TButton's constructor passes only a widget made by
// NewButton; Memo relies on NewMemo in the same way.
QPushButton& Button(const PlatformAccess::ControlImpl& impl) {
    return static_cast<QPushButton&>(*impl.widget);
}
QPlainTextEdit& Memo(const PlatformAccess::ControlImpl& impl) {
    return static_cast<QPlainTextEdit&>(*impl.widget);
}

} // namespace

TControl::TControl(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TControl::~TControl() = default;

int TControl::Left() const { return impl_->widget->x(); }
int TControl::Top() const { return impl_->widget->y(); }
int TControl::Width() const { return impl_->widget->width(); }
int TControl::Height() const { return impl_->widget->height(); }
void TControl::SetBounds(int left, int top, int width, int height) {
    impl_->widget->setGeometry(left, top, width, height);
}
// Tests the control's own hidden state, so a control that was not hidden counts as visible even
// while its form is not on screen.
bool TControl::Visible() const { return !impl_->widget->isHidden(); }
void TControl::Show() {
    QWidget& widget = *impl_->widget;
    widget.show();
    // The focus that Hide parked on the form comes back, unless the user has moved it since.
    if (std::exchange(impl_->focusedWhenHidden, false)) {
        const QWidget* now = QApplication::focusWidget();
        if (!now || now == widget.window()) widget.setFocus(Qt::OtherFocusReason);
    }
}
void TControl::Hide() {
    QWidget& widget = *impl_->widget;
    // Read before the focus is moved to the window below, after which it would be false.
    impl_->focusedWhenHidden = widget.hasFocus();
    // Qt would hand the focus on to the next control, where keys meant for this one would land
    // (Space typed into the instructions instead of pressing Print again).
    if (impl_->focusedWhenHidden) widget.window()->setFocus(Qt::OtherFocusReason);
    widget.hide();
}
void TControl::SetAccessibleName(const std::string& name) {
    impl_->widget->setAccessibleName(ToQString(name));
}
void TControl::SetAccessibleDescription(const std::string& description) {
    impl_->widget->setAccessibleDescription(ToQString(description));
}

TButton::TButton(TForm& owner) : TControl(OnWidget(NewButton(owner))) {
    // User clicks take the same path as calls of Click from the program, so both get Invoke's
    // exception handling.
    QObject::connect(&Button(*impl_), &QPushButton::clicked, impl_->widget, [this] { Click(); });
}
std::string TButton::Caption() const { return ToStdString(Button(*impl_).text()); }
// Also replaces the accessible name, so a different one has to be set after the caption.
void TButton::SetCaption(const std::string& caption) {
    Button(*impl_).setText(ToQString(caption));
    SetAccessibleName(caption);
}
void TButton::Click() {
    // Calling an empty std::function throws, which Invoke would show as an error; a button without
    // a handler does nothing instead.
    if (OnClick) Application->Invoke(OnClick);
}

TMemo::TMemo(TForm& owner) : TControl(OnWidget(NewMemo(owner))) {}
std::string TMemo::Text() const { return ToStdString(Memo(*impl_).toPlainText()); }
void TMemo::SetLines(const std::vector<std::string>& lines) {
    std::string text;
    // The break goes before each line but the first: "a" and "b" give "a\nb" with no trailing
    // break, and an empty list clears the memo.
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    Memo(*impl_).setPlainText(ToQString(text));
}
void TMemo::SetColor(TColor color) {
    color_ = color;
    ApplyColors();
}
void TMemo::SetFont(const TFont& font) {
    font_ = font;
    impl_->widget->setFont(ToQFont(font));
    // The font carries the text colour, which Qt's setFont does not apply.
    ApplyColors();
}
// The text colour is worked out from the font's colour and the background together, so a change of
// either one comes through here. Starting from the widget's current palette keeps its other
// colours.
void TMemo::ApplyColors() {
    QPalette palette = impl_->widget->palette();
    palette.setColor(QPalette::Base, ToQColor(color_));
    palette.setColor(QPalette::Text, ReadableTextColor(font_.Color, color_));
    impl_->widget->setPalette(palette);
}

// The widget receives this object before bitmap_ is constructed, so its constructor may only store
// the reference.
TImage::TImage(TForm& owner) : TControl(OnWidget(new ImageWidget(Parent(owner), *this))) {}
TImage::~TImage() = default;
// The bitmap takes the control's size at the first call and is not resized afterwards, so
// SetBounds belongs before it. A control of 200 by 100 at a ratio of 1.5 gets an image of 300 by
// 150 device pixels.
TCanvas* TImage::Canvas() {
    if (!bitmap_) {
        bitmap_ = std::make_unique<TBitmap>(Width(), Height(), impl_->widget->devicePixelRatioF());
        // update() only schedules a paint, so a run of drawing operations can end in a single
        // repaint.
        bitmap_->OnChange = [w = impl_->widget] { w->update(); };
    }
    return bitmap_->Canvas();
}
