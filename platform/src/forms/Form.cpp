// A form is a top-level Qt widget: its outer geometry, colors, tab order and activation.
#include "Activation.h"
#include "DeferredClose.h"
#include "LayerAccess.h"
#include "Modal.h"
#include "Printing.h"
#include "QtConvert.h"
#include "StartOnDisplay.h"
#include "WindowFrame.h"
#include "WindowManagerMessages.h"
#include "WindowsAtStart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// Qt sizes the client area, so the outer rectangle asked for is set again once the window
// manager has framed the window and the frame is known. A window manager that announced its
// frame beforehand has let the window open at that size already, and setting it again
// changes nothing.
class FormWidget final : public QWidget {
public:
    explicit FormWidget(Activation& activation) : activation_(activation), frameRequest_(*this) {}

    // The window opens at the rectangle asked for before it was shown, fitted into its
    // screen; one asked for once it is open is taken as it is.
    void SetOuter(const QRect& outer) {
        outer_ = outer;
        intoScreen_ = !isVisible();
        Place();
    }
    // The form's own color, painted under its controls. Not a palette: a new palette reaches
    // every control, and the style then caches their pictures anew for each palette it sees.
    void SetBackground(const QColor& color) {
        background_ = color;
        update();
    }

    void Open() {
        if (!isVisible()) {
            announcedFrame_ = frameRequest_.Answer().value_or(QMargins());
            TakeGeometryOption();
        }
        Place(); // now that the controls are there to keep whole
        show();
        ShowTheFocus();
        if (watchingScreen_ || !windowHandle()) return;
        watchingScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
            if (screen) FitMaximumToScreen(*this, *screen, Frame());
        });
    }

protected:
    void paintEvent(QPaintEvent* e) override { QPainter(this).fillRect(e->rect(), background_); }

    void closeEvent(QCloseEvent* e) override {
        if (DeferCloseWhilePrinting(*this))
            e->ignore();
        else
            QWidget::closeEvent(e);
    }

    bool event(QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
            if (!shownOnce_) {
                shownOnce_ = true;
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
            if (!activatedOnce_) {
                activatedOnce_ = true;
                QTimer::singleShot(0, this, [this] { ShowTheFocus(); });
            }
            break;
        case QEvent::WindowDeactivate: {
            const QWidget* now = QApplication::activeWindow();
            activation_.WindowDeactivated(now && now != this);
            break;
        }
        default:
            break;
        }
        return QWidget::event(e);
    }

private:
    // The style shows the focus only once the keyboard has moved it, which showing and first
    // activating a window may forget (Qt 6.11 does); Return presses the focused button from
    // the start, so the window shows which one from the start, as after a Tab.
    void ShowTheFocus() {
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focused = focusWidget()) focused->update();
    }

    // The first window opened takes Qt's -geometry, as Qt gives it to the first window alone
    // (and on X only); the window then keeps that rectangle as it keeps the one asked for.
    void TakeGeometryOption() {
        static bool taken = false;
        if (taken || QGuiApplication::platformName() != "xcb") return;
        taken = true;
        const QScreen* screen = QGuiApplication::primaryScreen();
        outer_ = WithGeometryOption(WindowGeometryOption(), outer_, Frame(),
                                    screen ? screen->geometry() : QRect());
    }

    void FitOuterGeometryOnce() {
        if (fitted_ || !isVisible() || FrameMargins(*this).isNull()) return;
        fitted_ = true;
        Place();
    }

    // The frame as far as it is known now: once framed, as it is; before, as announced.
    QMargins Frame() const {
        const QMargins framed = FrameMargins(*this);
        return framed.isNull() ? announcedFrame_ : framed;
    }

    void Place() {
        if (intoScreen_)
            PlaceOnScreen(*this, outer_, Frame());
        else
            SetOuterGeometry(*this, outer_, Frame());
    }

    Activation& activation_;
    // Asked for while the controls are built, read when the window opens.
    const FrameExtentsRequest frameRequest_;
    QMargins announcedFrame_;
    QColor background_;
    QRect outer_;
    bool intoScreen_ = true;
    bool watchingScreen_ = false;
    bool shownOnce_ = false;
    bool activatedOnce_ = false;
    bool fitted_ = false;
};

// Assistive technology would take a bare top-level widget for a filler; a form is a window.
QAccessibleInterface* AccessibleForm(const QString&, QObject* object) {
    auto* form = dynamic_cast<FormWidget*>(object);
    return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

} // namespace

struct TForm::Impl {
    explicit Impl(TForm& owner)
        : activation([&owner] {
              if (owner.OnActivate) Application->Invoke(owner.OnActivate);
          }),
          widget(activation) {}
    Activation activation;
    FormWidget widget;
};

QWidget& PlatformAccess::Widget(const TForm& form) { return form.impl_->widget; }
Activation& PlatformAccess::ActivationOf(TForm& form) { return form.impl_->activation; }

TForm::TForm() : impl_(std::make_unique<Impl>(*this)) {
    static const bool installed = (QAccessible::installFactory(AccessibleForm), true);
    (void)installed;
    SetColor(clBtnFace);
}

TForm::~TForm() = default;

std::string TForm::Caption() const { return ToStdString(impl_->widget.windowTitle()); }
void TForm::SetCaption(const std::string& caption) {
    impl_->widget.setWindowTitle(ToQString(caption));
}

int TForm::Left() const { return impl_->widget.frameGeometry().x(); }
int TForm::Top() const { return impl_->widget.frameGeometry().y(); }
int TForm::Width() const { return impl_->widget.frameGeometry().width(); }
int TForm::Height() const { return impl_->widget.frameGeometry().height(); }
int TForm::ClientWidth() const {
    return int(std::lround(impl_->widget.width() * FramePixelsPerPixel()));
}

void TForm::SetBounds(int left, int top, int width, int height) {
    impl_->widget.SetOuter(QRect(left, top, width, height));
}

TPoint TForm::ClientToScreen(TPoint client) const {
    const QPoint p = impl_->widget.mapToGlobal(QPoint(client.x, client.y));
    return {p.x(), p.y()};
}

void TForm::SetColor(TColor color) {
    color_ = color;
    impl_->widget.SetBackground(ToQColor(color));
}

void TForm::SetFont(const TFont& font) { impl_->widget.setFont(ToQFont(font)); }

void TForm::ApplyTabOrder() {
    std::vector<TControl*> ordered;
    for (auto& c : controls_)
        if (c->TabOrder >= 0) ordered.push_back(c.get());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder < b->TabOrder; });
    for (auto& c : controls_)
        if (c->TabOrder < 0) PlatformAccess::Widget(*c).setFocusPolicy(Qt::NoFocus);
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(&PlatformAccess::Widget(*ordered[i - 1]),
                             &PlatformAccess::Widget(*ordered[i]));
    if (!ordered.empty()) PlatformAccess::Widget(*ordered.front()).setFocus();
}

void TForm::SetAccessibleName(const std::string& name) {
    impl_->widget.setAccessibleName(ToQString(name));
}

void TForm::AddShortcut(const std::string& chord, TNotifyEvent handler) {
    const QKeySequence keys(ToQString(chord), QKeySequence::PortableText);
    if (keys.isEmpty() || keys[0].key() == Qt::Key_unknown)
        throw Exception("No key in the shortcut \"" + chord + "\"");
    QWidget& window = impl_->widget;
    auto* shortcut = new QShortcut(keys, &window); // owned by the window
    QObject::connect(shortcut, &QShortcut::activated, &window,
                     [&window, handler = std::move(handler)] { InvokeFromInput(window, handler); });
}

void TForm::Show() {
    ApplyTabOrder();
    impl_->widget.Open();
}

void TForm::Close() { impl_->widget.close(); }

void TForm::Print() { PrintWindow(impl_->widget, Application->Title); }
