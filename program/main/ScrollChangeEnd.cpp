/*
 * Watches a scroll bar's events to learn when a value change is over. A valueChanged signal marks
 * a change as pending. Mouse and key presses mark something as held. Each release, loss of focus,
 * hide or enable change queues a check behind the current event. Check calls the callback only
 * when a change is pending and nothing is held, and then clears pending, so one change gives one
 * call.
 */
#include "ScrollChangeEnd.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// The buttons that move a scroll bar; the right one opens its pop-up menu.
bool MovingButton(const QEvent* event) {
    // The cast is valid only because this is called just for mouse press, double-click and release
    // events.
    const Qt::MouseButton button = static_cast<const QMouseEvent*>(event)->button();
    return button == Qt::LeftButton || button == Qt::MiddleButton;
}

} // namespace

TScrollChangeEnd::TScrollChangeEnd(QScrollBar& bar, std::function<void()> finished)
    : QObject(&bar), bar_(bar), finished_(std::move(finished)) {
    bar.installEventFilter(this);
    connect(&bar, &QScrollBar::valueChanged, this, &TScrollChangeEnd::Changed);
}

void TScrollChangeEnd::Changed() {
    pending_ = true;
    CheckLater();
}

bool TScrollChangeEnd::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (MovingButton(event))
            buttonHeld_ = true;
        break;
    case QEvent::MouseButtonRelease:
        if (MovingButton(event)) {
            buttonHeld_ = false;
            CheckLater();
        }
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat presses are skipped, and the set holds each key once, so one release removes
        // a held key.
        if (!key->isAutoRepeat())
            keysHeld_.insert(key->key());
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            keysHeld_.erase(key->key());
            CheckLater();
        }
        break;
    }
    // A key or button let go elsewhere is never seen here.
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        keysHeld_.clear();
        // A button counts as held only while the bar is still visible and enabled; otherwise the
        // mark is dropped so that the check can finish.
        buttonHeld_ = buttonHeld_ && bar_.isVisible() && bar_.isEnabled();
        CheckLater();
        break;
    default:
        break;
    }
    // Events are only observed and never consumed, so the bar still handles each one.
    return false;
}

void TScrollChangeEnd::CheckLater() {
    QMetaObject::invokeMethod(this, &TScrollChangeEnd::Check, Qt::QueuedConnection);
}

void TScrollChangeEnd::Check() {
    if (!pending_ || buttonHeld_ || !keysHeld_.empty())
        return;
    pending_ = false;
    finished_();
}
