// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoalFile.h"

#include "common/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Windows-1252 where it differs from Latin-1, the bytes 0x80 to 0x9F; the five bytes it
// leaves undefined keep the control character of the same number, so no byte is lost.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = byte >= 0x80 && byte <= 0x9F ? QChar(windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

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

QString decodeGoalText(const QByteArray &fileBytes)
{
    // Stateless: a letter cut off at the end of the file counts as invalid, not as pending.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(fileBytes);
    return utf8.hasError() ? fromWindows1252(fileBytes) : text;
}

QString goalBoxText(const QByteArray &fileBytes)
{
    const QString content = decodeGoalText(fileBytes);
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

ShownGoal splitForShowing(const QString &goalText)
{
    if (goalText.size() <= maxShownGoalLength)
        return {goalText, QString()};
    qsizetype cut = maxShownGoalLength;
    // Never between the two halves of one character.
    if (goalText.at(cut - 1).isHighSurrogate())
        --cut;
    return {goalText.left(cut), goalText.mid(cut)};
}

bool hasUnbreakableRun(const QString &text)
{
    constexpr qsizetype longestWord = 1000;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > longestWord)
            return true;
    }
    return false;
}

std::optional<QString> GoalFile::load() const
{
    QFile file(path_);
    const QFileInfo info(path_);
    if (!info.exists()) {
        QDir().mkpath(info.absolutePath());
        file.open(QIODevice::WriteOnly);
        return std::nullopt;
    }
    // A named pipe would keep the start waiting for a writer, and a folder holds no text.
    if (!info.isFile())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return goalBoxText(file.readAll());
}

bool GoalFile::save(const QString &boxText, QString &reason) const
{
    reason = writeFileWhole(path_, goalFileBytes(boxText));
    return reason.isEmpty();
}
