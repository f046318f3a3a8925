#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

// One running copy per user and window class. The first copy listens on a
// local socket named after its window class and the user; a later start finds
// it there, sends the one message that asks it to come to the front, and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& windowClass, QObject* parent = nullptr);

    // True when a running copy answered and was asked to come to the front.
    bool NotifyRunningCopy() const;

    // Starts listening; raise runs each time a later start knocks.
    bool Listen(std::function<void()> raise);

    // Name of the local socket: in the user's runtime folder when there is one.
    QString ServerName() const;

private:
    QString windowClass_;
    QLocalServer* server_ = nullptr;
};
