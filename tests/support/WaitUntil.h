#pragma once

#include <QElapsedTimer>
#include <QTest>

#include <functional>

// The longest a test waits for an event it needs. It only bounds a hang: no
// awaited event comes anywhere near it, however busy the machine.
constexpr int HangBoundMs = 120000;

// Lets events run until done() holds; false if it still does not once
// HangBoundMs have passed.
inline bool WaitUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > HangBoundMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}
