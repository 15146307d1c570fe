// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <span>
#include <vector>

class QPainter;
struct CardEntry;

// A card's symbol key: what the things its picture draws stand for. The lines live in the
// drawing code beside the calls that draw their symbols, and each drawing marks where it
// put a symbol, so the builder can check that the key names only what the picture shows.
struct KeyLine
{
    const char *symbol;  // short name, as the drawing marks it
    const char *meaning; // one line in plain words
};
using KeyLines = std::span<const KeyLine>;

// Where a drawing put the symbols it marked, as fractions of the whole picture.
class SymbolRecorder
{
public:
    explicit SymbolRecorder(QSizeF pictureSize);

    // A symbol marked more than once covers all its places.
    void record(const QString &symbol, const QRectF &pixels);
    bool has(const QString &symbol) const { return places.count(symbol) > 0; }
    // The place of a symbol marked without one (an empty area) is unknown.
    std::optional<QRectF> place(const QString &symbol) const;

private:
    QSizeF size;
    std::map<QString, std::optional<QRectF>> places;
};

// While one lives, what the drawing code marks goes to the recorder.
class RecordingSymbols
{
public:
    explicit RecordingSymbols(SymbolRecorder &recorder);
    ~RecordingSymbols();
    RecordingSymbols(const RecordingSymbols &) = delete;
    RecordingSymbols &operator=(const RecordingSymbols &) = delete;

private:
    SymbolRecorder *previous;
};

// Tells the recorder, if one listens, that the symbol has just been drawn over the area
// (in the painter's current units; an empty area when the place is not known).
void markSymbol(const QPainter &p, const char *symbol, const QRectF &area);

// One line of a card's key as the database stores it.
struct KeyedSymbol
{
    QString symbol;
    QString meaning;
    std::optional<QRectF> place; // fractions of the upright picture
};

// The key lines joined with where the drawing put their symbols. A line whose symbol the
// drawing did not mark, an empty line or a symbol named twice is refused in problems.
std::vector<KeyedSymbol> joinSymbolKey(const CardEntry &card, KeyLines key, const SymbolRecorder &drawn,
                                       QStringList &problems);

// The key of a card by its place in its group (as CardArt::drawCard takes it).
KeyLines symbolKey(int group, int rankInGroup);

// The key of a numbered card from the keys of the Two to the Ten of its suit.
KeyLines numberedKey(std::span<const KeyLines> twoToTen, int number);

// The keys of each kind of picture, kept in the files that draw them.
KeyLines aceKey(int group);
KeyLines earlyMajorKey(int number);
KeyLines lateMajorKey(int number);
KeyLines skyMajorKey(int number);
KeyLines cupsKey(int number);
KeyLines wandsKey(int number);
KeyLines pentaclesKey(int number);
KeyLines swordsKey(int number);
KeyLines courtKey(int group, int rank);
