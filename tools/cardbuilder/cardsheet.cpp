// SPDX-License-Identifier: GPL-3.0-or-later
// vestral-cardsheet: draws the whole deck on one picture (docs/cards.png), or chosen cards at
// full size, so the drawings can be looked at without the program.

#include "CardArt.h"
#include "CardBuilder.h"
#include "CardSource.h"
#include "ContactSheet.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSet>
#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Drawing needs no screen, so the offscreen platform is used unless the caller has chosen a
    // platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws Vestral's cards on one contact sheet."));
    parser.addHelpOption();
    const QCommandLineOption cards(QStringLiteral("cards"), QStringLiteral("The card texts (JSON)."), QStringLiteral("file"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The sheet to write (PNG)."), QStringLiteral("file"));
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("Only these cards, by ID (\"1,18,20\"), at full size."), QStringLiteral("ids"));
    const QCommandLineOption zoom(QStringLiteral("zoom"), QStringLiteral("How much to enlarge chosen cards (1 to 6)."),
                                  QStringLiteral("factor"), QStringLiteral("1"));
    parser.addOptions({cards, out, only, zoom});
    parser.process(app);
    // Exit code 2 means the options were wrong; 1 means the card texts or the sheet could not be
    // read or written.
    if (!parser.isSet(cards) || !parser.isSet(out)) {
        std::fprintf(stderr, "vestral-cardsheet: --cards and --out are both needed\n");
        return 2;
    }
    const CardSource source = readCardSource(parser.value(cards));
    if (!source.ok()) {
        std::fprintf(stderr, "vestral-cardsheet: %s\n", qPrintable(source.error));
        return 1;
    }
    QSet<int> chosen;
    // Empty parts are skipped, so "1,,18," chooses cards 1 and 18. An entry that is not a number
    // becomes 0.
    for (const QString &id : parser.value(only).split(QLatin1Char(','), Qt::SkipEmptyParts))
        chosen.insert(id.toInt());
    // Ranks are computed over the whole deck and indexed like source.cards, so a chosen card is
    // drawn with the same rank it has on the full sheet.
    const std::vector<int> ranks = ranksInGroups(source.cards);
    std::vector<QImage> pictures;
    for (std::size_t i = 0; i < source.cards.size(); ++i) {
        // With no --only list, every card is drawn.
        if (chosen.isEmpty() || chosen.contains(source.cards[i].id))
            pictures.push_back(CardArt::drawCard(source.cards[i], ranks[i]));
    }
    const bool closeUp = !chosen.isEmpty();
    // A zoom that is not a number reads as 0 and is raised to 1; anything above 6 is lowered to 6.
    const double enlarged = std::clamp(parser.value(zoom).toDouble(), 1.0, 6.0);
    // The whole deck uses 13 and a scale of 0.5. Chosen cards use their own count, capped at 8,
    // and the zoom as the scale.
    const QImage sheet = contactSheet(pictures, closeUp ? std::min<int>(8, pictures.size()) : 13, closeUp ? enlarged : 0.5);
    if (!sheet.save(parser.value(out))) {
        std::fprintf(stderr, "vestral-cardsheet: cannot write %s\n", qPrintable(parser.value(out)));
        return 1;
    }
    return 0;
}
