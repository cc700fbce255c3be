// Controls on Qt widgets: buttons, the memo and the image control that shows a bitmap.
#include "BitmapAccess.h"
#include "LayerAccess.h"
#include "Modal.h"
#include "QtConvert.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <optional>
#include <utility>

namespace {

// Return and the keypad's Enter click a focused button as Space does, as on every desktop;
// Qt's own buttons take them only as a dialog's default button.
class ButtonWidget final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

class ImageWidget final : public QWidget {
public:
    ImageWidget(QWidget& parent, const TImage& owner) : QWidget(&parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const TBitmap* bitmap = owner_.Picture();
        if (!bitmap) return;
        QPainter painter(this);
        if (!painter.isActive()) return; // a device Qt cannot paint on has no engine to ask
        // On paper the bitmap is replayed as vectors, so the figure prints at the printer's
        // resolution instead of as a screen-resolution image scaled up.
        const QPaintEngine::Type engine = painter.paintEngine()->type();
        PaintBitmap(*bitmap, painter,
                    engine == QPaintEngine::Pdf || engine == QPaintEngine::Picture);
    }

private:
    const TImage& owner_;
};

// Assistive technology would take a bare widget for a filler; the image control is an image,
// described by its accessible description.
class ImageAccessible final : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit ImageAccessible(QWidget* image) : QAccessibleWidget(image, QAccessible::Graphic) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString imageDescription() const override { return widget()->accessibleDescription(); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

QAccessibleInterface* AccessibleImage(const QString&, QObject* object) {
    auto* image = dynamic_cast<ImageWidget*>(object);
    return image ? new ImageAccessible(image) : nullptr;
}

std::unique_ptr<PlatformAccess::ControlImpl> OnWidget(QWidget* widget) {
    return std::make_unique<PlatformAccess::ControlImpl>(PlatformAccess::ControlImpl{widget});
}

QWidget& Parent(TForm& owner) { return PlatformAccess::Widget(owner); }

ImageWidget* NewImage(TForm& owner, const TImage& image) {
    static const bool installed = (QAccessible::installFactory(AccessibleImage), true);
    (void)installed;
    return new ImageWidget(Parent(owner), image);
}

QPushButton* NewButton(TForm& owner) {
    auto* button = new ButtonWidget(&Parent(owner));
    button->setAutoDefault(false);
    return button;
}

// Keeps the lines it was given whole in its box: the face the machine offers for the designed
// one may be wider, and without scroll bars a line wrapped too many would vanish below the box.
class MemoWidget final : public QPlainTextEdit {
public:
    explicit MemoWidget(QWidget& parent) : QPlainTextEdit(&parent) {}

    void SetDesignedFont(const QFont& font) {
        designedFont_ = font;
        Fit();
    }
    void SetDesignedLines(const QStringList& lines) {
        designedLines_ = lines;
        setPlainText(lines.join('\n'));
        Fit();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        // Showing delivers the size set while hidden, which the text was fitted to already.
        if (contentsRect().size() != fittedTo_) Fit();
    }

private:
    void Fit() {
        if (!designedFont_) return; // the form's font until one is given
        fittedTo_ = contentsRect().size();
        setFont(FitLines(*designedFont_, designedLines_, fittedTo_, document()->documentMargin(),
                         document()->defaultTextOption()));
    }

    std::optional<QFont> designedFont_;
    QStringList designedLines_;
    QSize fittedTo_;
};

QPlainTextEdit* NewMemo(TForm& owner) {
    auto* memo = new MemoWidget(Parent(owner));
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
    RefuseAccessibleEditsWhileBlocked(*memo);
    return memo;
}

QPushButton& Button(const PlatformAccess::ControlImpl& impl) {
    return static_cast<QPushButton&>(*impl.widget);
}
MemoWidget& Memo(const PlatformAccess::ControlImpl& impl) {
    return static_cast<MemoWidget&>(*impl.widget);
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
    QObject::connect(&Button(*impl_), &QPushButton::clicked, impl_->widget, [this] { Click(); });
}
std::string TButton::Caption() const { return ToStdString(Button(*impl_).text()); }
void TButton::SetCaption(const std::string& caption) {
    Button(*impl_).setText(ToQString(caption));
    SetAccessibleName(caption);
}
void TButton::Click() { InvokeFromInput(*impl_->widget, OnClick); }

TMemo::TMemo(TForm& owner) : TControl(OnWidget(NewMemo(owner))) {}
std::string TMemo::Text() const { return ToStdString(Memo(*impl_).toPlainText()); }
void TMemo::SetLines(const std::vector<std::string>& lines) {
    QStringList designed;
    for (const std::string& line : lines) designed << ToQString(line);
    Memo(*impl_).SetDesignedLines(designed);
}
void TMemo::SetColor(TColor color) {
    color_ = color;
    ApplyColors();
}
void TMemo::SetFont(const TFont& font) {
    font_ = font;
    Memo(*impl_).SetDesignedFont(ToQFont(font));
    ApplyColors();
}
void TMemo::ApplyColors() {
    QPalette palette = impl_->widget->palette();
    palette.setColor(QPalette::Base, ToQColor(color_));
    palette.setColor(QPalette::Text, ReadableTextColor(font_.Color, color_));
    impl_->widget->setPalette(palette);
}

TImage::TImage(TForm& owner) : TControl(OnWidget(NewImage(owner, *this))) {}
TImage::~TImage() = default;
TCanvas* TImage::Canvas() {
    if (!bitmap_) {
        bitmap_ = std::make_unique<TBitmap>(Width(), Height(), impl_->widget->devicePixelRatioF());
        bitmap_->OnChange = [w = impl_->widget] { w->update(); };
    }
    return bitmap_->Canvas();
}
