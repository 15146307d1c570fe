// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordProblems.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// SQLite's primary result codes (the low byte of an extended one).
enum SqliteCode {
    Permission = 3,
    Busy = 5,
    Locked = 6,
    NoMemory = 7,
    ReadOnlyDatabase = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26
};

// A write that found no room can come back as a plain input/output error; its text tells.
bool saysNoSpace(const QSqlError &error)
{
    // The database text and the driver text are searched together, so the telling words may come
    // from either.
    return troubleOfMessage(error.databaseText() + error.driverText()) == RecordTrouble::DiskFull;
}

} // namespace

RecordTrouble troubleOf(const QSqlError &error)
{
    if (!error.isValid())
        return RecordTrouble::None;
    bool ok = false;
    // The native code arrives as text. Masking the low byte turns an extended code into its
    // primary one: for example, 266 (256 + 10) gives IoError.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    // When there is no number to read, only the message can say whether the disk was full.
    if (!ok)
        return saysNoSpace(error) ? RecordTrouble::DiskFull : RecordTrouble::Other;
    switch (code) {
    case Busy:
    case Locked:
        return RecordTrouble::Busy;
    case Full:
        return RecordTrouble::DiskFull;
    case ReadOnlyDatabase:
    case Permission:
    case CantOpen:
        // Missing permission and a file that cannot be opened are both treated as an unwritable
        // folder, not as a damaged file.
        return RecordTrouble::ReadOnly;
    case Corrupt:
    case NotADatabase:
        return RecordTrouble::Damaged;
    case IoError:
        // An input/output error counts as DiskFull only when its text says so; otherwise it is
        // Other.
        return saysNoSpace(error) ? RecordTrouble::DiskFull : RecordTrouble::Other;
    default:
        return RecordTrouble::Other;
    }
}

RecordTrouble troubleOfMessage(const QString &message)
{
    // SQLite's own words for its result codes.
    static const std::pair<const char *, RecordTrouble> meanings[] = {
        {"database is locked", RecordTrouble::Busy},
        {"database table is locked", RecordTrouble::Busy},
        {"database or disk is full", RecordTrouble::DiskFull},
        {"No space", RecordTrouble::DiskFull},
        {"readonly database", RecordTrouble::ReadOnly},
        {"unable to open database", RecordTrouble::ReadOnly},
        {"disk image is malformed", RecordTrouble::Damaged},
        {"file is not a database", RecordTrouble::Damaged},
    };
    // The phrases are checked in table order, ignoring case, and the first match wins.
    for (const auto &[words, trouble] : meanings)
        if (message.contains(QLatin1String(words), Qt::CaseInsensitive))
            return trouble;
    // Text that matches no phrase is Other; only an empty message is None.
    return message.isEmpty() ? RecordTrouble::None : RecordTrouble::Other;
}

QString plainRecordProblem(RecordTrouble trouble)
{
    switch (trouble) {
    case RecordTrouble::None:
        return QString();
    case RecordTrouble::Busy:
        return QStringLiteral("another program (a backup or another copy of Vestral) is using your study record");
    case RecordTrouble::DiskFull:
        return QStringLiteral("the disk is full");
    case RecordTrouble::ReadOnly:
        return QStringLiteral("the folder of your study record cannot be written to");
    case RecordTrouble::Damaged:
        return QStringLiteral("the study record is damaged");
    case RecordTrouble::Other:
        break;
    }
    // Other reaches this line through the break above.
    return QStringLiteral("the disk or the system reported an error");
}

QString plainRecordProblem(const QSqlError &error)
{
    return plainRecordProblem(troubleOf(error));
}

RecordTrouble checkRecordPages(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // When the check cannot run, the trouble comes from the query's error. It is never None,
    // because a failure with no valid error becomes Other.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        const RecordTrouble trouble = troubleOf(query.lastError());
        return trouble == RecordTrouble::None ? RecordTrouble::Other : trouble;
    }
    // quick_check returns a single row "ok" for a sound file; any other first row lists problems,
    // so the result is Damaged.
    return query.value(0).toString() == QLatin1String("ok") ? RecordTrouble::None : RecordTrouble::Damaged;
}

bool isNoDatabaseFile(const QString &path)
{
    QFile file(path);
    // A file that is missing or cannot be read returns false, so it is never taken for a
    // non-database.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(16);
    // The first 16 bytes are compared with SQLite's header, including its closing NUL byte. A file
    // shorter than 16 bytes but not empty therefore counts as not a database.
    return !start.isEmpty() && start != QByteArray("SQLite format 3\0", 16);
}
