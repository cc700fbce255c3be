// Answers each modal dialog as it opens, so tests can drive code that waits in one.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalAnswerer {
public:
    // answer is called once for each modal dialog while it is open, and must close it.
    explicit ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Poll(); });
        timer_.start(5);
    }
    int count = 0;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == handled_) return;
        // A dialog may open at the address of the last one: count a dialog as new once the
        // last one is destroyed or closed.
        handled_ = modal;
        QObject::connect(modal, &QObject::destroyed, &timer_, [this] { handled_ = nullptr; });
        ++count;
        answer_(modal);
        if (!modal->isVisible()) handled_ = nullptr;
    }

    std::function<void(QWidget*)> answer_;
    QWidget* handled_ = nullptr;
    // Declared after what its slots use, so that it goes first and no slot outlives them.
    QTimer timer_;
};
