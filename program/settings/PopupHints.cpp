/*
 * Keeps the hint switch in one file-level flag, and one application-wide event filter drops every
 * tool-tip event while it is off.
 */
#include "PopupHints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

bool ShowHints = true;

// Swallows every tool-tip request of the application while hints are off.
class HintBlocker : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && !ShowHints)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool ApplicationShowsHints() {
    return ShowHints;
}

void SetApplicationShowHints(bool show) {
    ShowHints = show;
    // Made on the first call after the application object exists and owned by it; an earlier call
    // only sets the flag.
    static HintBlocker* blocker = nullptr;
    if (!blocker && QCoreApplication::instance()) {
        blocker = new HintBlocker;
        blocker->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(blocker);
    }
}
