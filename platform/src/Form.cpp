// A form is a top-level Qt widget: its outer geometry, colors, tab order and activation.
#include "Access.h"
#include "Activation.h"
#include "Printing.h"
#include "QtConvert.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// Qt sizes the client area, so the outer rectangle asked for is set again once the window
// manager has framed the window and the frame is known.
class FormWidget final : public QWidget {
public:
    explicit FormWidget(Activation& activation) : activation_(activation) {}

    QRect outer;

protected:
    bool event(QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
            // FirstShown() is reported once in the form's life, however often it is hidden and
            // shown again.
            if (!shownOnce_) {
                shownOnce_ = true;
                // The zero timer puts the call off until control is back in the event loop, after
                // this show event is done. With this as its context, it is dropped if the widget
                // goes first.
                QTimer::singleShot(0, this, [this] { activation_.FirstShown(); });
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            FitOuterGeometryOnce();
            break;
        case QEvent::WindowActivate:
            FitOuterGeometryOnce();
            activation_.WindowActivated();
            break;
        case QEvent::WindowDeactivate: {
            const QWidget* now = QApplication::activeWindow();
            // True only when another window of this program took over; with no active window here,
            // activeWindow() is null and this passes false.
            activation_.WindowDeactivated(now && now != this);
            break;
        }
        default:
            break;
        }
        return QWidget::event(e);
    }

private:
    void FitOuterGeometryOnce() {
        // A null frame means the window manager has not framed the window yet, so a later event
        // tries again.
        if (fitted_ || !isVisible() || FrameMargins(*this).isNull()) return;
        // Set before the geometry changes, since that can raise Move and Resize events that come
        // back here.
        fitted_ = true;
        SetOuterGeometry(*this, outer);
    }

    Activation& activation_;
    bool shownOnce_ = false;
    bool fitted_ = false;
};

} // namespace

struct TForm::Impl {
    explicit Impl(TForm& owner)
        : activation([&owner] {
              // OnActivate is looked up at each activation, so a handler assigned after
              // construction is still found.
              if (owner.OnActivate) Application->Invoke(owner.OnActivate);
          }),
          widget(activation) {}
    // Must stay declared before widget, which keeps a reference to it: members are built in this
    // order and destroyed in reverse.
    Activation activation;
    FormWidget widget;
};

QWidget& PlatformAccess::Widget(const TForm& form) { return form.impl_->widget; }
Activation& PlatformAccess::ActivationOf(TForm& form) { return form.impl_->activation; }

TForm::TForm() : impl_(std::make_unique<Impl>(*this)) { SetColor(clBtnFace); }

TForm::~TForm() = default;

std::string TForm::Caption() const { return ToStdString(impl_->widget.windowTitle()); }
void TForm::SetCaption(const std::string& caption) {
    impl_->widget.setWindowTitle(ToQString(caption));
}

// Position and size include the window manager's frame, while ClientWidth() leaves it out.
int TForm::Left() const { return impl_->widget.frameGeometry().x(); }
int TForm::Top() const { return impl_->widget.frameGeometry().y(); }
int TForm::Width() const { return impl_->widget.frameGeometry().width(); }
int TForm::Height() const { return impl_->widget.frameGeometry().height(); }
int TForm::ClientWidth() const { return impl_->widget.width(); }

void TForm::SetBounds(int left, int top, int width, int height) {
    // Remembered as well as applied, because FitOuterGeometryOnce() sets it again when the frame
    // is known.
    impl_->widget.outer = QRect(left, top, width, height);
    SetOuterGeometry(impl_->widget, impl_->widget.outer);
}

TPoint TForm::ClientToScreen(TPoint client) const {
    const QPoint p = impl_->widget.mapToGlobal(QPoint(client.x, client.y));
    return {p.x(), p.y()};
}

void TForm::SetColor(TColor color) {
    color_ = color;
    QPalette palette = impl_->widget.palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    impl_->widget.setPalette(palette);
    impl_->widget.setAutoFillBackground(true);
}

void TForm::SetFont(const TFont& font) { impl_->widget.setFont(ToQFont(font)); }

void TForm::ApplyTabOrder() {
    std::vector<TControl*> ordered;
    // A negative TabOrder keeps a control out of the chain, and below it loses keyboard focus
    // altogether.
    for (auto& c : controls_)
        if (c->TabOrder >= 0) ordered.push_back(c.get());
    // The stable sort leaves equal values in the order of controls_: A=1, B=0, C=1 gives B, A, C.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder < b->TabOrder; });
    for (auto& c : controls_)
        if (c->TabOrder < 0) PlatformAccess::Widget(*c).setFocusPolicy(Qt::NoFocus);
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(&PlatformAccess::Widget(*ordered[i - 1]),
                             &PlatformAccess::Widget(*ordered[i]));
    if (!ordered.empty()) PlatformAccess::Widget(*ordered.front()).setFocus();
}

void TForm::Show() {
    // Applied at each Show(), so changed TabOrder values take effect then, and focus returns to
    // the first control in the chain.
    ApplyTabOrder();
    impl_->widget.show();
}

void TForm::Print() { PrintWindow(impl_->widget, Application->Title); }
