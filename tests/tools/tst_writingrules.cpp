// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleDeck.h"
#include "WritingRules.h"

#include <QtTest>
#include <functional>

using DeckChange = std::function<void(Deck &)>;
// Declared so that a data column can hold a deck change.
Q_DECLARE_METATYPE(DeckChange)

namespace {

// A change that gives one card of the sample deck a name and a description.
DeckChange describe(int id, const QString &name, const QString &upright)
{
    // The lambda captures by value, so the change still works after describe returns, when QTest
    // runs the row. Ids count from 1, so card id sits at index id - 1.
    return [=](Deck &deck) {
        deck[id - 1].name = name;
        deck[id - 1].upright = upright;
    };
}

DeckChange describeReversed(int id, const QString &reversed)
{
    return [=](Deck &deck) { deck[id - 1].reversed = reversed; };
}

DeckChange setKeyword(int id, int number, const QString &keyword)
{
    // Keyword numbers count from 1 as well, so keyword 7 is index 6.
    return [=](Deck &deck) { deck[id - 1].keywords[number - 1] = keyword; };
}

DeckChange both(const DeckChange &first, const DeckChange &second)
{
    // first runs before second, so where both touch the same card and field, the second wins.
    return [=](Deck &deck) {
        first(deck);
        second(deck);
    };
}

// Builds the exact message expected for an upright description, with the reason text at the end.
QString upright(int id, const QString &name, const QString &word, const char *reason)
{
    return QStringLiteral("card %1 \"%2\": the upright description contains \"%3\", %4")
        .arg(id)
        .arg(name, word, QLatin1String(reason));
}

const char *suitObject = "a suit object that gives the suit away";
const char *element = "an element word that gives the suit away";
const char *rank = "a rank or number word that gives the card away";
const char *digit = "a digit that gives the number away";
const char *ownName = "a word of the card's own name";

// Rows of keywords that another card's text or keyword could be mistaken for.
void addOverlapRows()
{
    // Unchanged cards are named "Card N" in the messages, as the sample deck names them. kind is
    // "core " or empty, and an empty kind adds " of the same group" at the end.
    const auto contains = [](int id, const char *field, const char *keyword, const char *kind, int owner) {
        return QStringLiteral("card %1 \"Card %1\": the %2 description contains \"%3\", a %4keyword of card %5 \"Card %5\"%6")
            .arg(id)
            .arg(QLatin1String(field), QLatin1String(keyword), QLatin1String(kind))
            .arg(owner)
            .arg(*kind ? QString() : QStringLiteral(" of the same group"));
    };
    const QString c = QStringLiteral("Card 42");
    // In these rows, keywords numbered 1 to 3 are core and count against any other card's text.
    // Numbers 4 and 7 count only against texts in the same group. Upper case (TRUST) and a plural
    // (fears) still match.
    QTest::newRow("core keyword in another group's text")
        << both(setKeyword(20, 2, QStringLiteral("success")), describe(42, c, QStringLiteral("Success is noticed.")))
        << QStringList{contains(42, "upright", "success", "core ", 20)};
    QTest::newRow("core phrase, plural, in a reversed text")
        << both(setKeyword(3, 1, QStringLiteral("hidden fear")), describeReversed(70, QStringLiteral("Old, hidden fears surface.")))
        << QStringList{contains(70, "reversed", "hidden fear", "core ", 3)};
    QTest::newRow("later keyword in the same group's text")
        << both(setKeyword(24, 7, QStringLiteral("trust")), describe(35, QStringLiteral("Card 35"), QStringLiteral("TRUST your feelings.")))
        << QStringList{contains(35, "upright", "trust", "", 24)};
    // A text holding two keywords gives two problems.
    QTest::newRow("a text holding two keywords is told of both")
        << both(both(setKeyword(20, 1, QStringLiteral("joy")), setKeyword(18, 3, QStringLiteral("hope"))),
                describe(42, c, QStringLiteral("Hope and joy.")))
        << QStringList{contains(42, "upright", "hope", "core ", 18), contains(42, "upright", "joy", "core ", 20)};
    QTest::newRow("later keyword in another group's text is free")
        << both(setKeyword(20, 4, QStringLiteral("rest")), describe(42, c, QStringLiteral("Rest now."))) << QStringList();
    QTest::newRow("own keyword in own text is free")
        << both(setKeyword(42, 1, QStringLiteral("acclaim")), describe(42, c, QStringLiteral("Acclaim follows."))) << QStringList();
    // The words of a phrase must stand together, so "Hidden, an old fear." passes.
    QTest::newRow("phrase words apart are free")
        << both(setKeyword(3, 1, QStringLiteral("hidden fear")), describe(42, c, QStringLiteral("Hidden, an old fear.")))
        << QStringList();
    // Matching is by whole word, so trust inside trustworthy passes.
    QTest::newRow("keyword inside a longer word is free")
        << both(setKeyword(24, 1, QStringLiteral("trust")), describe(35, QStringLiteral("Card 35"), QStringLiteral("A trustworthy friend.")))
        << QStringList();

    // A shared word is reported on the higher-numbered card, naming the other card and its
    // keyword.
    const auto shares = [](int id, const char *keyword, const char *word, const char *other, int owner) {
        return QStringLiteral("card %1 \"Card %1\": keyword \"%2\" shares \"%3\" with \"%4\" of card %5 \"Card %5\" in the same group")
            .arg(id)
            .arg(QLatin1String(keyword), QLatin1String(word), QLatin1String(other))
            .arg(owner);
    };
    QTest::newRow("a content word shared in a group")
        << both(setKeyword(24, 3, QStringLiteral("shared respect")), setKeyword(25, 5, QStringLiteral("shared joy")))
        << QStringList{shares(25, "shared joy", "shared", "shared respect", 24)};
    // "vivid dreams" and "Dream-work" share a word once the hyphen splits and the plural is
    // reduced. Card 19 is the one reported, even though the change sets it first.
    QTest::newRow("singular and plural shared in a group")
        << both(setKeyword(19, 6, QStringLiteral("vivid dreams")), setKeyword(3, 7, QStringLiteral("Dream-work")))
        << QStringList{shares(19, "vivid dreams", "dreams", "Dream-work", 3)};
    // The same word on cards of different groups passes.
    QTest::newRow("a word shared across groups is free")
        << both(setKeyword(24, 3, QStringLiteral("shared respect")), setKeyword(40, 5, QStringLiteral("shared joy")))
        << QStringList();
    // "new", "a", "of" and "it" are all shared here, and none is reported.
    QTest::newRow("short and too general words are free")
        << both(setKeyword(24, 3, QStringLiteral("new love")), setKeyword(25, 5, QStringLiteral("a new leaf of it")))
        << QStringList();
    // Two keywords of the same card may share a word.
    QTest::newRow("one card's keywords may share a word")
        << both(setKeyword(35, 2, QStringLiteral("emotional depth")), setKeyword(35, 5, QStringLiteral("emotional security")))
        << QStringList();
}

} // namespace

// The rules that keep a description or a keyword from giving its card away.
class WritingRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void sampleDeckKeepsTheRules()
    {
        // The unchanged sample deck has no problems, so every problem a row expects comes from its
        // change alone.
        QCOMPARE(writingRuleProblems(SampleDeck::cards()), QStringList());
    }

    void descriptionsAreChecked_data()
    {
        QTest::addColumn<DeckChange>("change");
        QTest::addColumn<QStringList>("problems");

        const QString c = QStringLiteral("Card 30");
        // Each row keeps card 30's name "Card 30", so only the text differs from the sample.
        QTest::newRow("suit object") << describe(30, c, QStringLiteral("Raise the cup to a friend."))
                                     << QStringList{upright(30, c, "cup", suitObject)};
        // Matching ignores case, and the plural is caught and reported lower-cased.
        QTest::newRow("plural in capitals") << describe(30, c, QStringLiteral("CUPS overflow."))
                                            << QStringList{upright(30, c, "cups", suitObject)};
        QTest::newRow("irregular plural") << describe(30, c, QStringLiteral("Staves lean on the wall."))
                                          << QStringList{upright(30, c, "staves", suitObject)};
        QTest::newRow("synonym") << describe(30, c, QStringLiteral("A golden Disk turns."))
                                 << QStringList{upright(30, c, "disk", suitObject)};
        QTest::newRow("first half of a hyphenated word")
            << describe(30, c, QStringLiteral("A blade-sharp remark.")) << QStringList{upright(30, c, "blade", suitObject)};
        QTest::newRow("element adjective") << describe(30, c, QStringLiteral("A fiery temper."))
                                           << QStringList{upright(30, c, "fiery", element)};
        QTest::newRow("element plural") << describe(30, c, QStringLiteral("Still waters run deep."))
                                        << QStringList{upright(30, c, "waters", element)};
        // A possessive is reduced to its stem, so "queen's" gives queen; the next row shows the
        // same with a curly apostrophe.
        QTest::newRow("possessive rank") << describe(30, c, QStringLiteral("The queen's patience."))
                                         << QStringList{upright(30, c, "queen", rank)};
        QTest::newRow("number word with curly apostrophe")
            << describe(30, c, QStringLiteral("At sixes and sevens\u2019 end."))
            << QStringList{upright(30, c, "sixes", rank), upright(30, c, "sevens", rank)};
        // Digits count both alone and inside a word, so x7 gives 7. The problems come in text
        // order.
        QTest::newRow("digits, alone and inside a word")
            << describe(30, c, QStringLiteral("Give it 10 days, or x7."))
            << QStringList{upright(30, c, "10", digit), upright(30, c, "7", digit)};
        // A word found twice gives only one problem.
        QTest::newRow("a word found twice is named once")
            << describe(30, c, QStringLiteral("A king, then another king."))
            << QStringList{upright(30, c, "king", rank)};
        // The own name counts in plural and in singular form, and quotes around a possessive are
        // stripped before matching.
        QTest::newRow("own name, plural") << describe(18, QStringLiteral("The Star"), QStringLiteral("Stars fade at dawn."))
                                          << QStringList{upright(18, QStringLiteral("The Star"), "stars", ownName)};
        QTest::newRow("own name, singular of a plural name")
            << describe(7, QStringLiteral("The Lovers"), QStringLiteral("A lover waits."))
            << QStringList{upright(7, QStringLiteral("The Lovers"), "lover", ownName)};
        QTest::newRow("own name, possessive in quotes")
            << describe(13, QStringLiteral("The Hanged Man"), QStringLiteral("A 'man's' choice."))
            << QStringList{upright(13, QStringLiteral("The Hanged Man"), "man", ownName)};
        QTest::newRow("the reversed text too")
            << describeReversed(30, QStringLiteral("Nothing left but one coin."))
            << QStringList{QStringLiteral("card 30 \"Card 30\": the reversed description contains \"coin\", ") + suitObject};
        // "the" and "of" of the own name are not reported, though this text uses both.
        QTest::newRow("\"the\" and \"of\" of the own name are free")
            << describe(11, QStringLiteral("Wheel of Fortune"), QStringLiteral("The turn of the year.")) << QStringList();
        // Only whole words count, so none of these longer words is reported.
        QTest::newRow("banned letters inside longer words are free")
            << describe(30, c, QStringLiteral("Often scuppered, the rodent in the kingdom's airport pageant tends to discipline."))
            << QStringList();
        // Likewise, Star inside starling and starts passes.
        QTest::newRow("own name inside a longer word is free")
            << describe(18, QStringLiteral("The Star"), QStringLiteral("A starling starts to sing.")) << QStringList();
        // Another card's name may mislead, but whether it does is a writer's judgement.
        QTest::newRow("another card's name is free")
            << both(describe(9, QStringLiteral("Strength"), QStringLiteral("Upright meaning.")),
                    describe(30, c, QStringLiteral("Strength of feeling.")))
            << QStringList();
    }

    // Each row starts from a fresh sample deck, so no change carries into the next row.
    void descriptionsAreChecked()
    {
        QFETCH(DeckChange, change);
        QFETCH(QStringList, problems);
        Deck deck = SampleDeck::cards();
        change(deck);
        QCOMPARE(writingRuleProblems(deck), problems);
    }

    void keywordsAreChecked_data()
    {
        QTest::addColumn<DeckChange>("change");
        QTest::addColumn<QStringList>("problems");

        // Every duplicate-keyword message ends with this suffix.
        const QString shared = QStringLiteral("; every keyword must belong to one card");
        // The duplicate is reported on the later card, naming the earlier one.
        QTest::newRow("keyword on two cards")
            << both(setKeyword(18, 1, QStringLiteral("hope")), setKeyword(40, 3, QStringLiteral("hope")))
            << QStringList{QStringLiteral("card 40 \"Card 40\": keyword \"hope\" is also a keyword of card 18 \"Card 18\"") + shared};
        // Keywords compare without case and with runs of spaces treated as one. The later card's
        // keyword is quoted as written.
        QTest::newRow("keyword on two cards in other case and spacing")
            << both(setKeyword(2, 7, QStringLiteral("New  Dawn")), setKeyword(70, 1, QStringLiteral("new dawn")))
            << QStringList{QStringLiteral("card 70 \"Card 70\": keyword \"new dawn\" is also a keyword of card 2 \"Card 2\"") + shared};
        // With three holders, each later card gets its own problem, and both name card 5, the
        // first holder.
        QTest::newRow("keyword on three cards names the first holder")
            << both(both(setKeyword(5, 1, QStringLiteral("order")), setKeyword(6, 1, QStringLiteral("order"))),
                    setKeyword(77, 1, QStringLiteral("order")))
            << QStringList{QStringLiteral("card 6 \"Card 6\": keyword \"order\" is also a keyword of card 5 \"Card 5\"") + shared,
                           QStringLiteral("card 77 \"Card 77\": keyword \"order\" is also a keyword of card 5 \"Card 5\"") + shared};

        const auto named = [](int id, const char *keyword, const char *word, int owner, const char *ownerName) {
            return QStringLiteral("card %1 \"Card %1\": keyword \"%2\" contains \"%3\", a word of the name of card %4 \"%5\"")
                .arg(id)
                .arg(QLatin1String(keyword), QLatin1String(word))
                .arg(owner)
                .arg(QLatin1String(ownerName));
        };
        // Sets card 9's name at index 8.
        const DeckChange strength = [](Deck &d) { d[8].name = QStringLiteral("Strength"); };
        // In keywords, unlike in descriptions, a word of another card's name is a problem. This
        // also holds inside a hyphenated keyword and in singular form.
        QTest::newRow("another card's name")
            << both(strength, setKeyword(5, 2, QStringLiteral("inner strength")))
            << QStringList{named(5, "inner strength", "strength", 9, "Strength")};
        QTest::newRow("another card's name in a hyphenated keyword")
            << both(strength, setKeyword(5, 2, QStringLiteral("Strength-building")))
            << QStringList{named(5, "Strength-building", "strength", 9, "Strength")};
        QTest::newRow("singular of another card's plural name")
            << both([](Deck &d) { d[6].name = QStringLiteral("The Lovers"); }, setKeyword(40, 4, QStringLiteral("lover's quarrel")))
            << QStringList{named(40, "lover's quarrel", "lover", 7, "The Lovers")};
        // Every other sample card is named "Card N", so "card" matches them all, and only the
        // first other card, card 2, is named.
        QTest::newRow("a word many names share names the first other card")
            << setKeyword(1, 1, QStringLiteral("card trick"))
            << QStringList{named(1, "card trick", "card", 2, "Card 2")};
        // A keyword may use a word of its own card's name.
        QTest::newRow("own name is free") << both(strength, setKeyword(9, 1, QStringLiteral("strength"))) << QStringList();
        // "the" and "of" are not reported here, though The Fool and Wheel of Fortune both contain
        // them.
        QTest::newRow("\"the\" and \"of\" of names are free")
            << both([](Deck &d) { d[10].name = QStringLiteral("Wheel of Fortune"); d[0].name = QStringLiteral("The Fool"); },
                    setKeyword(30, 1, QStringLiteral("the heart of it")))
            << QStringList();
        // Whole words only, so strengthening passes.
        QTest::newRow("a name inside a longer word is free")
            << both(strength, setKeyword(5, 2, QStringLiteral("strengthening"))) << QStringList();
        // The overlap rows use this test's columns, so they are added to its data.
        addOverlapRows();
    }

    void keywordsAreChecked()
    {
        QFETCH(DeckChange, change);
        QFETCH(QStringList, problems);
        Deck deck = SampleDeck::cards();
        change(deck);
        QCOMPARE(writingRuleProblems(deck), problems);
    }
};

QTEST_MAIN(WritingRulesTest)
#include "tst_writingrules.moc"
