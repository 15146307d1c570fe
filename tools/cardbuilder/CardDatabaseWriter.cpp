// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardDatabaseWriter.h"

#include "GuideDatabaseWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <filesystem>

namespace {

QString insertCards(QSqlDatabase &db, const Deck &deck, const std::vector<QByteArray> &pictures)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE TABLE tblCards (ID INTEGER PRIMARY KEY, Name TEXT, [Group] INTEGER,"
                                   " normalmeaning TEXT, reversedmeaning TEXT, PictureData BLOB)"))
        || !query.exec(QStringLiteral("CREATE TABLE tblKeywords (ID INTEGER PRIMARY KEY, CardID INTEGER, Keyword TEXT)")))
        return query.lastError().text();
    if (!db.transaction())
        return db.lastError().text();
    QSqlQuery card(db);
    card.prepare(QStringLiteral("INSERT INTO tblCards VALUES (?, ?, ?, ?, ?, ?)"));
    QSqlQuery keyword(db);
    keyword.prepare(QStringLiteral("INSERT INTO tblKeywords VALUES (?, ?, ?)"));
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const CardEntry &entry = deck[i];
        card.addBindValue(entry.id);
        card.addBindValue(entry.name);
        card.addBindValue(entry.group);
        card.addBindValue(entry.upright);
        card.addBindValue(entry.reversed);
        card.addBindValue(i < pictures.size() ? pictures[i] : QByteArray());
        if (!card.exec())
            return QStringLiteral("card %1: %2").arg(entry.id).arg(card.lastError().text());
        for (int k = 0; k < entry.keywords.size(); ++k) {
            keyword.addBindValue(DeckShape::keywordId(entry.id, k + 1));
            keyword.addBindValue(entry.id);
            keyword.addBindValue(entry.keywords[k]);
            if (!keyword.exec())
                return QStringLiteral("card %1, keyword %2: %3").arg(entry.id).arg(k + 1).arg(keyword.lastError().text());
        }
    }
    return db.commit() ? QString() : db.lastError().text();
}

} // namespace

QString moveIntoPlace(const QString &complete, const QString &target)
{
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(complete).toStdString(), QFile::encodeName(target).toStdString(),
                            failure);
    if (!failure)
        return {};
    return QStringLiteral("cannot move the new database into place: %1")
        .arg(QString::fromLocal8Bit(failure.message().c_str()));
}

QString writeCardDatabase(const QString &path, const Deck &deck, const std::vector<QByteArray> &pictures,
                          const Guide *guide)
{
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return QStringLiteral("cannot create the folder %1").arg(target.absolutePath());
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);

    const QString connection = QStringLiteral("cardbuilder-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(partial);
        error = db.open() ? insertCards(db, deck, pictures) : db.lastError().text();
        if (error.isEmpty() && guide)
            error = writeGuideTables(db, *guide);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);

    if (error.isEmpty())
        error = moveIntoPlace(partial, path);
    if (!error.isEmpty()) {
        QFile::remove(partial);
        return QStringLiteral("%1: %2").arg(path, error);
    }
    return {};
}
