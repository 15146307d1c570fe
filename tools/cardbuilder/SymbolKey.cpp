// SPDX-License-Identifier: GPL-3.0-or-later
#include "SymbolKey.h"

#include "CardEntry.h"

#include <QPainter>
#include <QSet>

namespace {

// The recorder that marks go to on this thread; each RecordingSymbols keeps the one it replaced,
// so nested scopes form a stack.
thread_local SymbolRecorder *listening = nullptr;

} // namespace

SymbolRecorder::SymbolRecorder(QSizeF pictureSize) : size(pictureSize) {}

void SymbolRecorder::record(const QString &symbol, const QRectF &pixels)
{
    // operator[] creates the entry before any check, so a mark with an empty area or one lying
    // outside the picture still makes has() true, while its place stays unknown.
    std::optional<QRectF> &known = places[symbol];
    if (pixels.isEmpty() || size.isEmpty())
        return;
    // The pixel rectangle becomes fractions of the picture; with a size of 400x520, the pixels
    // (100,130,40,52) become (0.25,0.25,0.1,0.1).
    const QRectF share(pixels.x() / size.width(), pixels.y() / size.height(), pixels.width() / size.width(),
                       pixels.height() / size.height());
    // Clipping to the unit square drops any part drawn outside the picture.
    const QRectF inside = share.intersected(QRectF(0, 0, 1, 1));
    if (inside.isEmpty())
        return;
    // Later marks of the same symbol widen the place to the bounding rectangle of all of them.
    known = known ? known->united(inside) : inside;
}

std::optional<QRectF> SymbolRecorder::place(const QString &symbol) const
{
    const auto found = places.find(symbol);
    // A symbol never marked and one marked without a place both give nullopt; only has() tells
    // them apart.
    return found == places.end() ? std::nullopt : found->second;
}

RecordingSymbols::RecordingSymbols(SymbolRecorder &recorder) : previous(listening)
{
    listening = &recorder;
}

RecordingSymbols::~RecordingSymbols()
{
    listening = previous;
}

void markSymbol(const QPainter &p, const char *symbol, const QRectF &area)
{
    if (listening)
        listening->record(QString::fromUtf8(symbol), area.isEmpty() ? QRectF() : p.combinedTransform().mapRect(area));
}

std::vector<KeyedSymbol> joinSymbolKey(const CardEntry &card, KeyLines key, const SymbolRecorder &drawn,
                                       QStringList &problems)
{
    std::vector<KeyedSymbol> entries;
    QSet<QString> named;
    for (const KeyLine &line : key) {
        const QString symbol = QString::fromUtf8(line.symbol).trimmed();
        const QString meaning = QString::fromUtf8(line.meaning).trimmed();
        // A line that fails a check is reported and skipped; only the first failing check is
        // reported for it.
        if (symbol.isEmpty() || meaning.isEmpty() || meaning.contains(QLatin1Char('\n'))) {
            problems << QStringLiteral("%1: the symbol key line \"%2\" needs a name and a meaning of one line")
                            .arg(cardLabel(card), symbol);
            continue;
        }
        if (named.contains(symbol)) {
            problems << QStringLiteral("%1: the symbol key names \"%2\" twice").arg(cardLabel(card), symbol);
            continue;
        }
        // The symbol is added to named before the drawing is checked, so a repeat of an unmarked
        // symbol is reported as named twice.
        named.insert(symbol);
        if (!drawn.has(symbol)) {
            problems << QStringLiteral("%1: the symbol key names \"%2\", which its picture does not draw")
                            .arg(cardLabel(card), symbol);
            continue;
        }
        entries.push_back({symbol, meaning, drawn.place(symbol)});
    }
    return entries;
}

KeyLines symbolKey(int group, int rankInGroup)
{
    // In the major group, ranks up to 10 use the early keys, 11 to 16 the late ones and higher
    // ranks the sky keys.
    if (group == DeckShape::majorGroup) {
        if (rankInGroup <= 10)
            return earlyMajorKey(rankInGroup);
        return rankInGroup <= 16 ? lateMajorKey(rankInGroup) : skyMajorKey(rankInGroup);
    }
    // In a suit, rank 0 is the ace and ranks 10 and up are courts, counted from 0. Ranks 1 to 9
    // are numbered cards shifted by one, so rank 1 asks for the Two.
    if (rankInGroup == 0)
        return aceKey(group);
    if (rankInGroup >= 10)
        return courtKey(group, rankInGroup - 10);
    switch (group) {
    case 1: return cupsKey(rankInGroup + 1);
    case 2: return wandsKey(rankInGroup + 1);
    case 3: return pentaclesKey(rankInGroup + 1);
    case 4: return swordsKey(rankInGroup + 1);
    default: return {};
    }
}

KeyLines numberedKey(std::span<const KeyLines> twoToTen, int number)
{
    // Number 2 reads index 0. The number >= 2 test runs first, so the wrapped index of a smaller
    // number is never used, and a number beyond the span's end gives an empty key.
    const auto index = std::size_t(number - 2);
    return number >= 2 && index < twoToTen.size() ? twoToTen[index] : KeyLines();
}
