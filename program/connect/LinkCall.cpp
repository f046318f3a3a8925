#include "LinkCall.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <future>
#include <mutex>
#include <thread>

namespace {

// The library keeps one port object and no lock of its own: one call at a time.
std::mutex libraryLock;
int callsUnderWay = 0;

} // namespace

int LinkCall(const std::function<int()>& call) {
    QAbstractEventDispatcher* events = QThread::currentThread()->eventDispatcher();
    if (events == nullptr) {
        const std::lock_guard guard(libraryLock);
        return call();
    }
    ++callsUnderWay;
    std::promise<int> answered;
    std::future<int> result = answered.get_future();
    std::thread link([&] {
        {
            const std::lock_guard guard(libraryLock);
            answered.set_value(call());
        }
        // The result is in place before the waiting thread wakes to look.
        events->wakeUp();
    });
    do {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    } while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    link.join();
    --callsUnderWay;
    return result.get();
}

bool LinkCallUnderWay() {
    return callsUnderWay > 0;
}
