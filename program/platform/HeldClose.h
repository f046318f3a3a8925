#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

// Holds the closing of a window for as long as it lives. Work that lets
// window messages run while it reads what closing the window frees (the
// antenna slots, the graph's picture) takes one: a close asked meanwhile (the
// title bar's close button, a disabled window included, or close()) is
// refused and told to whenAsked, and asked again once the hold has ended.
class HeldClose : public QObject {
public:
    explicit HeldClose(QWidget& window, std::function<void()> whenAsked = {})
        : window_(window), whenAsked_(std::move(whenAsked)) {
        window_.installEventFilter(this);
    }
    ~HeldClose() override {
        window_.removeEventFilter(this);
        if (asked_)
            QMetaObject::invokeMethod(
                &window_, [w = &window_] { w->close(); }, Qt::QueuedConnection);
    }
    HeldClose(const HeldClose&) = delete;
    HeldClose& operator=(const HeldClose&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::Close)
            return false;
        asked_ = true;
        if (whenAsked_)
            whenAsked_();
        event->ignore();
        return true;
    }

private:
    QWidget& window_;
    std::function<void()> whenAsked_;
    bool asked_ = false;
};
