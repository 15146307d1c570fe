// SPDX-License-Identifier: GPL-3.0-or-later
// vestral-cardbuilder: writes the card database learn.dll from the card texts, drawing
// every card's picture or taking it from a folder of the user's own pictures.

#include "CardBuilder.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

// Checks the options, builds the database, then reports. Exit code 2 means the options were wrong,
// 1 means the build failed, and 0 means the database was written.
int main(int argc, char *argv[])
{
    // Drawing needs no screen; a build machine may have none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The application name is set before any other Qt use.
    QGuiApplication::setApplicationName(QStringLiteral("vestral-cardbuilder"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds Vestral's card database from the card texts."));
    parser.addHelpOption();
    const QCommandLineOption cards(QStringLiteral("cards"), QStringLiteral("The card texts (JSON)."), QStringLiteral("file"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The database to write (learn.dll)."),
                                 QStringLiteral("file"));
    const QCommandLineOption pictures(QStringLiteral("pictures"),
                                      QStringLiteral("A folder of your own card pictures, named by card ID "
                                                     "(01.jpg ... 78.jpg; png, jpg, bmp, gif)."),
                                      QStringLiteral("folder"));
    const QCommandLineOption guide(QStringLiteral("guide"),
                                   QStringLiteral("The card guide (JSON): core lines, reversed keywords, correspondences, "
                                                  "confusable cards and overview pages."),
                                   QStringLiteral("file"));
    parser.addOptions({cards, out, pictures, guide});
    parser.process(app);
    if (!parser.isSet(cards) || !parser.isSet(out)) {
        // The help text is printed after the message, so the missing options are shown together
        // with their usage.
        std::fprintf(stderr, "vestral-cardbuilder: --cards and --out are both needed\n\n%s",
                     qPrintable(parser.helpText()));
        return 2;
    }

    // The fields go in the order cards, out, pictures, guide. An option that was not given passes
    // an empty string.
    const BuildReport report = buildCardDatabase({parser.value(cards), parser.value(out), parser.value(pictures), parser.value(guide)});
    // Ignored picture files are listed before any errors, and even when the build fails, so a
    // misnamed file is still noticed.
    for (const QString &file : report.ignoredFiles)
        std::fprintf(stderr, "vestral-cardbuilder: note: %s names no card and was left out\n", qPrintable(file));
    if (!report.ok()) {
        for (const QString &error : report.errors)
            std::fprintf(stderr, "vestral-cardbuilder: %s\n", qPrintable(error));
        std::fprintf(stderr, "vestral-cardbuilder: nothing written\n");
        return 1;
    }
    // The size is cast to long long to match the %lld conversions below.
    const auto own = static_cast<long long>(report.cardsWithOwnPicture.size());
    if (parser.isSet(pictures))
        std::printf("vestral-cardbuilder: wrote %s: %lld pictures from %s, %lld drawn\n", qPrintable(parser.value(out)),
                    own, qPrintable(parser.value(pictures)), DeckShape::cardCount - own);
    else
        std::printf("vestral-cardbuilder: wrote %s: %d cards, every picture drawn\n", qPrintable(parser.value(out)),
                    DeckShape::cardCount);
    return 0;
}
