#pragma once

#include <QObject>

#include <functional>
#include <set>

class QScrollBar;

// Tells when a change of a scroll bar's value is finished, once per change:
// when the mouse button or key that is making it is let go, or at once when
// nothing held is making it (a wheel turn, the bar's own pop-up menu, a
// program). A button or key let go that moved nothing finishes nothing.
class TScrollChangeEnd : public QObject {
public:
    TScrollChangeEnd(QScrollBar& bar, std::function<void()> finished);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Changed();
    // Asked after the event at hand, so that the bar has taken its new value.
    void CheckLater();
    void Check();

    QScrollBar& bar_;
    std::function<void()> finished_;
    bool pending_ = false;
    bool buttonHeld_ = false;
    std::set<int> keysHeld_;
};
