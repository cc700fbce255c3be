// The layer's own way into its public classes: the Qt objects behind forms, controls and bitmaps.
#pragma once

#include "Forms.h"

#include <cstddef>

class Activation;
class QImage;
class QWidget;

struct TControl::Impl {
    QWidget* widget; // owned by the form's widget tree
    bool focusedWhenHidden = false;
};

// The public classes that hold an inside (TControl, TForm, TBitmap) name this struct their
// friend; only the layer's sources and its testing seam include this header.
struct PlatformAccess {
    using ControlImpl = TControl::Impl;
    static QWidget& Widget(const TControl& control) { return *control.impl_->widget; }
    static QWidget& Widget(const TForm& form);
    static Activation& ActivationOf(TForm& form);
    // The main form's window, the owner of the layer's dialogs; null when there is none.
    static QWidget* MainFormWidget();
    static const TBitmap::Impl& Bitmap(const TBitmap& bitmap) { return *bitmap.impl_; }
    static const QImage& Image(const TBitmap& bitmap);
    // The drawing operations a bitmap keeps for replay.
    static std::size_t ReplayLength(const TBitmap& bitmap);
};
