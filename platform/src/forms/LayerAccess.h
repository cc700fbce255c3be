// The layer's access to the insides of its public classes (the Qt objects behind forms and
// controls), for the forms' own sources and the testing seam.
#pragma once

#include "Forms.h"

class Activation;
class QWidget;

struct TControl::Impl {
    QWidget* widget; // owned by the form's widget tree
    bool focusedWhenHidden = false;
};

// The public classes that hold a window (TControl, TForm) name this struct their friend; only
// the forms' sources and the layer's testing seam include this header.
struct PlatformAccess {
    using ControlImpl = TControl::Impl;
    static QWidget& Widget(const TControl& control) { return *control.impl_->widget; }
    static QWidget& Widget(const TForm& form);
    static Activation& ActivationOf(TForm& form);
    // The main form's window, the owner of the layer's dialogs; null when there is none.
    static QWidget* MainFormWidget();
};
