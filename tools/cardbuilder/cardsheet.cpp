// SPDX-License-Identifier: GPL-3.0-or-later
// vestral-cardsheet: draws the whole deck on one picture (docs/cards.png), and on request
// every card at full size into a folder, so the drawings can be looked at without the program.

#include "CardArt.h"
#include "CardBuilder.h"
#include "CardSource.h"
#include "ContactSheet.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws Vestral's cards on one contact sheet."));
    parser.addHelpOption();
    const QCommandLineOption cards(QStringLiteral("cards"), QStringLiteral("The card texts (JSON)."), QStringLiteral("file"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The sheet to write (PNG)."), QStringLiteral("file"));
    const QCommandLineOption each(QStringLiteral("each"), QStringLiteral("Also write every card at full size here."),
                                  QStringLiteral("folder"));
    parser.addOptions({cards, out, each});
    parser.process(app);
    if (!parser.isSet(cards) || !parser.isSet(out)) {
        std::fprintf(stderr, "vestral-cardsheet: --cards and --out are both needed\n");
        return 2;
    }
    const CardSource source = readCardSource(parser.value(cards));
    if (!source.ok()) {
        std::fprintf(stderr, "vestral-cardsheet: %s\n", qPrintable(source.error));
        return 1;
    }
    if (!contactSheet(source.cards, 13, 0.5).save(parser.value(out))) {
        std::fprintf(stderr, "vestral-cardsheet: cannot write %s\n", qPrintable(parser.value(out)));
        return 1;
    }
    if (parser.isSet(each)) {
        const QDir folder(parser.value(each));
        folder.mkpath(QStringLiteral("."));
        const std::vector<int> ranks = ranksInGroups(source.cards);
        for (std::size_t i = 0; i < source.cards.size(); ++i) {
            const QString name = QStringLiteral("%1.png").arg(source.cards[i].id, 2, 10, QLatin1Char('0'));
            CardArt::drawCard(source.cards[i], ranks[i]).save(folder.filePath(name));
        }
    }
    return 0;
}
