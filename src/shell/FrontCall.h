// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// The running copy listens on a local socket; a second start calls it there, so the learner
// finds the open window in front instead of searching for it.
class FrontCall : public QObject
{
    Q_OBJECT
public:
    explicit FrontCall(QObject *parent = nullptr);

    // Starts listening at the socket path; a socket left by a crashed copy is replaced (the
    // caller holds the single-instance lock, so no running copy owns it). False when it cannot.
    bool listen(const QString &socketPath);

    // Asks the copy listening at the socket path to bring its window forward; false when no
    // copy answers within the time.
    static bool callRunningCopy(const QString &socketPath, int timeoutMs = 1000);

signals:
    void frontRequested();

private:
    QLocalServer *server_ = nullptr;
};
