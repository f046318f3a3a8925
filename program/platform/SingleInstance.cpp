/*
 * Keeps one running copy per window class over a local socket whose name the sender and the
 * listener both derive from the class. NotifyRunningCopy has to be tried before Listen, because
 * Listen first removes any server of that name. The listening copy reads one byte per connection
 * and runs raise when it is the raise message.
 */
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// The one message: restore or raise. Nothing else is read from the socket.
constexpr char RaiseMessage = 'R';
constexpr int ConnectTimeoutMs = 1000;

} // namespace

SingleInstance::SingleInstance(const QString& windowClass, QObject* parent)
    : QObject(parent), windowClass_(windowClass) {}

QString SingleInstance::ServerName() const {
    const QByteArray hash =
        QCryptographicHash::hash(windowClass_.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString name = QStringLiteral("orbitscan-%1").arg(QString::fromLatin1(hash));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return name;
    return QDir(runtime).filePath(name);
}

bool SingleInstance::NotifyRunningCopy() const {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(ConnectTimeoutMs))
        return false;
    socket.write(&RaiseMessage, 1);
    socket.waitForBytesWritten(ConnectTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::Listen(std::function<void()> raise) {
    server_ = new QLocalServer(this);
    // Only this user may knock.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Clears a name left by a copy that ended without closing its server, since that name would
    // otherwise make listen fail.
    QLocalServer::removeServer(ServerName());
    if (!server_->listen(ServerName()))
        return false;
    connect(server_, &QLocalServer::newConnection, this, [this, raise] {
        // One newConnection signal may stand for several sockets, so every pending one is taken.
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, socket, [socket, raise] {
                if (socket->read(1) == QByteArray(1, RaiseMessage))
                    raise();
                socket->disconnectFromServer();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
}
