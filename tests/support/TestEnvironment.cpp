// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

TestEnvironment::TestEnvironment(bool withDatabase)
{
    // The database is written under the same name that paths() gives the application, so app()
    // finds it; the result of the write is not checked.
    if (withDatabase)
        CardFixture::write(path(QStringLiteral("learn.dll")), CardFixture::standardDeck());
}

TestEnvironment::TestEnvironment(const std::vector<FixtureCard> &cards)
{
    CardFixture::write(path(QStringLiteral("learn.dll")), cards);
}

TestEnvironment::~TestEnvironment()
{
    // The application goes first and its pending deleteLater deletions are delivered while the
    // folder and the recording message service still exist.
    app_.reset();
    flushDeletes();
}

Vestral::Paths TestEnvironment::paths() const
{
    return Vestral::Paths{folder.filePath(QStringLiteral("config/vestral.ini")),
                          folder.filePath(QStringLiteral("learn.dll")), folder.filePath(QStringLiteral("goals"))};
}

Vestral &TestEnvironment::app()
{
    // The application object is made only on first use, so a test can change files or settings
    // before it starts; the goal folder is created first.
    if (!app_) {
        QDir().mkpath(folder.filePath(QStringLiteral("goals")));
        app_ = std::make_unique<Vestral>(paths(), messages);
    }
    return *app_;
}

void TestEnvironment::restart()
{
    app_.reset();
    flushDeletes();
}

void TestEnvironment::flushDeletes()
{
    // A null receiver delivers the pending DeferredDelete events of every object at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
