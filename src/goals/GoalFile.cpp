// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoalFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QByteArray lineEnd = QByteArrayLiteral("\r\n");

// Only the space character counts: tabs and line breaks at the ends stay.
QString trimSpaces(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

} // namespace

QByteArray goalFileBytes(const QString &boxText)
{
    QByteArray bytes = trimSpaces(boxText).toUtf8();
    bytes.replace('\n', lineEnd);
    return bytes + lineEnd;
}

QString goalBoxText(const QByteArray &fileBytes)
{
    const QString content = QString::fromUtf8(fileBytes);
    QString text;
    text.reserve(content.size());
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QChar c = content.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            text += c;
            continue;
        }
        if (c == QLatin1Char('\r') && i + 1 < content.size() && content.at(i + 1) == QLatin1Char('\n'))
            ++i;
        // A line end that closes the file's last line does not start another one.
        if (i + 1 < content.size())
            text += QLatin1Char('\n');
    }
    return text;
}

std::optional<QString> GoalFile::load() const
{
    QFile file(path_);
    if (!QFileInfo::exists(path_)) {
        QDir().mkpath(QFileInfo(path_).absolutePath());
        file.open(QIODevice::WriteOnly);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return goalBoxText(file.readAll());
}

bool GoalFile::save(const QString &boxText, QString &reason) const
{
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    file.write(goalFileBytes(boxText));
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}
