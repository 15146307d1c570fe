// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrontCall.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {

const QByteArray request = QByteArrayLiteral("front\n");

} // namespace

FrontCall::FrontCall(QObject *parent) : QObject(parent), server_(new QLocalServer(this))
{
    // UserAccessOption restricts connections to the user who runs this copy.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        // Takes every pending connection, since one signal can stand for several; each socket
        // deletes itself once it disconnects.
        while (QLocalSocket *caller = server_->nextPendingConnection()) {
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            connect(caller, &QLocalSocket::readyRead, this, [this, caller] {
                // Any read that contains the request raises the signal, even with other bytes
                // around it; the caller is hung up on either way.
                if (caller->readAll().contains(request))
                    emit frontRequested();
                caller->disconnectFromServer();
            });
        }
    });
}

bool FrontCall::listen(const QString &socketPath)
{
    QLocalServer::removeServer(socketPath);
    return server_->listen(socketPath);
}

bool FrontCall::callRunningCopy(const QString &socketPath, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(request);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    // Waits only when the disconnect did not finish at once; the result tells whether the request
    // was written, not whether a window came forward.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return sent;
}
