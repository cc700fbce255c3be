// When a form's OnActivate runs: the one place that decides it.
#pragma once

#include <functional>

// Fires when the form is first shown (a bare X server or the offscreen platform activate
// nothing by themselves), and each time it becomes the program's active window after another
// window of the program was active, a modal dialog of ours included. Switching to another
// program and back does not fire.
class Activation {
public:
    explicit Activation(std::function<void()> fire) : fire_(std::move(fire)) {}

    void FirstShown() { Activate(); }
    void WindowActivated() { Activate(); }
    // anotherOfOurs: the window that took over belongs to this program.
    void WindowDeactivated(bool anotherOfOurs) {
        if (anotherOfOurs) active_ = false;
    }
    // A modal dialog of ours covers the form, and its closing hands activation back before
    // the dialog's caller goes on.
    void ModalOpened() { active_ = false; }
    void ModalClosed() { Activate(); }

private:
    void Activate() {
        if (active_) return;
        active_ = true;
        fire_();
    }

    std::function<void()> fire_;
    bool active_ = false;
};
