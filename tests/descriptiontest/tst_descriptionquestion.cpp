// SPDX-License-Identifier: GPL-3.0-or-later
#include "carddata/CardDatabase.h"
#include "common/RandomSource.h"
#include "descriptiontest/BothMeaningsQuestion.h"
#include "descriptiontest/DescriptionQuestion.h"
#include "descriptiontest/QuestionCycle.h"
#include "support/TestEnvironment.h"
#include "testsetup/TestState.h"

#include <QtTest>
#include <set>

namespace {

// The Cups rows of the fixture deck. The tests below rely on them being IDs 23 to 36 in this
// order, fourteen cards, so recordset row r holds card r + 22.
const QString cupsQuery = QStringLiteral("SELECT * FROM tblCards WHERE ([Group]=1) ORDER BY ID");

// The rows of the query over the fixture deck, read as the test window reads its card set.
struct CardSet
{
    // The members are declared env, connection, rows, so env is already built when the body asks
    // it for the database path. The recordset can only be opened over a connection that is already
    // open.
    explicit CardSet(const QString &query)
    {
        OpenConnection(connection, env.path(QStringLiteral("learn.dll")));
        OpenRecordset(rows, connection, query);
    }

    TestEnvironment env;
    ConnectionPtr connection;
    RecordsetPtr rows;
};

} // namespace

class DescriptionQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a stored level text and the highest option index it must yield; the lowest is
    // always 0. For example, "2" gives high 6, which is seven options, 0 to 6. Any other number
    // ("5") is read as the top level, and text that is not a number, or empty, falls back to the
    // beginner's three options.
    void levelGivesTheOptionsInUse_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("high");
        QTest::newRow("beginner") << "0" << 2;
        QTest::newRow("intermediate") << "1" << 4;
        QTest::newRow("expert") << "2" << 6;
        QTest::newRow("other number") << "5" << 6;
        QTest::newRow("not a number") << "abc" << 2;
        QTest::newRow("empty") << "" << 2;
    }

    void levelGivesTheOptionsInUse()
    {
        QFETCH(QString, stored);
        QFETCH(int, high);
        // storedNumber turns the stored text into a number before optionRangeForLevel sees it. The
        // rows fix what unreadable text must come out as, by way of the range it leads to.
        const OptionRange range = optionRangeForLevel(storedNumber(stored));
        QCOMPARE(range.low, 0);
        QCOMPARE(range.high, high);
    }

    void rightDescriptionLandsEquallyOftenOnEveryPlace_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("three options") << 0;
        QTest::newRow("seven options") << 2;
    }

    // Composes 200 questions per place, so 600 at three options and 1400 at seven. It then checks
    // that the right option fell on every place about equally often.
    void rightDescriptionLandsEquallyOftenOnEveryPlace()
    {
        QFETCH(int, level);
        CardSet set(cupsQuery);
        // A fixed seed makes the counts the same on every run, so the loose bounds cannot fail
        // only now and then.
        RandomSource random(17);
        const OptionRange range = optionRangeForLevel(level);
        const int perPlace = 200;
        std::vector<int> hits(static_cast<std::size_t>(range.count()), 0);
        for (int n = 0; n < perPlace * range.count(); ++n) {
            // Cycles through the fourteen Cups IDs 23 to 36, so every card is asked many times and
            // no one card can skew the places.
            const qint32 card = 23 + n % 14;
            const DescriptionQuestion question = composeDescriptionQuestion(*set.rows, card, false, range, random);
            ++hits[static_cast<std::size_t>(question.correctOption)];
        }
        // Loose bounds around the expected 200 per place (about five standard deviations).
        for (int count : hits)
            QVERIFY2(count > 130 && count < 270, qPrintable(QString::number(count)));
    }

    void rightOptionShowsTheCardsOwnTextAndNoOtherDoes_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("upright") << false << "Normal meaning of card %1";
        QTest::newRow("reversed") << true << "Reversed meaning of card %1";
    }

    // For expert level, checks over 300 questions two things. The right option shows the asked
    // card's own meaning. Every other option shows a different card's meaning of the same kind,
    // and never the asked card's.
    void rightOptionShowsTheCardsOwnTextAndNoOtherDoes()
    {
        QFETCH(bool, reversed);
        QFETCH(QString, meaning);
        CardSet set(cupsQuery);
        RandomSource random(5);
        const OptionRange range = optionRangeForLevel(2);
        for (int n = 0; n < 300; ++n) {
            const qint32 card = 23 + n % 14;
            // Recordset row of the asked card, since row r holds card r + 22. For example, card 30
            // sits in row 8.
            const int askedRow = card - 22;
            const DescriptionQuestion question = composeDescriptionQuestion(*set.rows, card, reversed, range, random);
            QCOMPARE(question.cardName, std::optional<QString>(QStringLiteral("Card %1").arg(card)));
            QCOMPARE(question.captions[static_cast<std::size_t>(question.correctOption)],
                     std::optional<QString>(meaning.arg(card)));

            std::set<qint32> rows;
            std::set<QString> texts;
            for (int i = range.low; i <= range.high; ++i) {
                // wrongRecords gives, for each option, the row whose text it shows, and it must
                // hold -1 at the right option.
                const qint32 row = question.wrongRecords[static_cast<std::size_t>(i)];
                const QString text = question.captions[static_cast<std::size_t>(i)].value_or(QString());
                // The first word of the pattern is "Normal" or "Reversed", so every option shows
                // the same kind of meaning as the one asked.
                QVERIFY(text.startsWith(meaning.section(QLatin1Char(' '), 0, 0)));
                texts.insert(text);
                if (i == question.correctOption) {
                    QCOMPARE(row, -1);
                    continue;
                }
                QVERIFY(row >= 1 && row <= 14);
                QVERIFY2(row != askedRow, "a wrong option shows the asked card's own row");
                QCOMPARE(text, meaning.arg(row + 22));
                rows.insert(row);
            }
            // All the wrong rows must differ. Together with the right text, that makes count
            // distinct captions: seven at expert level.
            QCOMPARE(int(rows.size()), range.count() - 1);
            QCOMPARE(int(texts.size()), range.count());
        }
        // Composing 300 questions must not change how many rows the recordset reports.
        QCOMPARE(set.rows->RecordCount(), std::optional<int>(14));
    }

    // The query yields only three rows, while expert level asks for seven options. Only the right
    // text and two other rows can be shown. The surplus slots must hold an empty text, not a
    // missing one: value_or turns a missing caption into "?", which would be counted as shown.
    void tooFewRowsLeaveTheSurplusOptionsEmpty()
    {
        CardSet set(QStringLiteral("SELECT * FROM tblCards WHERE ID<=3 ORDER BY ID"));
        RandomSource random(3);
        const DescriptionQuestion question = composeDescriptionQuestion(*set.rows, 2, false, optionRangeForLevel(2), random);
        int shown = 0;
        for (int i = 0; i < OptionSlots; ++i) {
            const QString text = question.captions[static_cast<std::size_t>(i)].value_or(QStringLiteral("?"));
            if (!text.isEmpty())
                ++shown;
            // No wrong slot, filled or not, may repeat card 2's own text.
            QVERIFY(i == question.correctOption || text != QStringLiteral("Normal meaning of card 2"));
        }
        QCOMPARE(shown, 3);
    }

    // A Recordset that was never opened must give no card name and no right caption. correctOption
    // must still index the captions without going out of range.
    void unreadableCardSetGivesNoTexts()
    {
        Recordset closed;
        RandomSource random(1);
        const DescriptionQuestion question = composeDescriptionQuestion(closed, 5, false, optionRangeForLevel(0), random);
        QVERIFY(!question.cardName);
        QVERIFY(!question.captions[static_cast<std::size_t>(question.correctOption)]);
    }

    // recordAnswer appends the current card ID, its reversed flag and 1 or 0 to three lists at the
    // same index, so entry k of each list describes the same question. countRightAnswers counts
    // the 1s.
    void answersAreRecordedInParallel()
    {
        TestState state;
        state.CurrentCardID = 30;
        state.QuestionReversed = true;
        recordAnswer(state, true);
        state.CurrentCardID = 24;
        state.QuestionReversed = false;
        recordAnswer(state, false);
        QCOMPARE(state.AskedCardIDs.size(), 2);
        QCOMPARE(state.AskedCardIDs.value(0), 30);
        QCOMPARE(state.AskedCardIDs.value(1), 24);
        QCOMPARE(state.ReversedFlags.value(0), true);
        QCOMPARE(state.ReversedFlags.value(1), false);
        QCOMPARE(state.AnswerResults.value(0), 1);
        QCOMPARE(state.AnswerResults.value(1), 0);
        QCOMPARE(countRightAnswers(state), 1);
    }

    void bothMeaningsOptionsRepeatTheDistractorPool_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("upright") << false;
        QTest::newRow("reversed") << true;
    }

    // The pool holds six other cards; slot 6 has no entry. bothMeaningsCaptions takes meaning
    // index 1 as the right text and puts it at option 3. Option i shows pool entry i, so entry 3
    // is passed over. Option 6 lies inside the expert range but past the pool, and gets an empty
    // text rather than none.
    void bothMeaningsOptionsRepeatTheDistractorPool()
    {
        QFETCH(bool, reversed);
        TestState state;
        state.CardNormalMeanings = {QStringLiteral("up A"), QStringLiteral("up B")};
        state.CardReversedMeanings = {QStringLiteral("down A"), QStringLiteral("down B")};
        for (int i = 0; i < 6; ++i) { // slot 6 left unfilled
            state.OtherCardIDs[static_cast<std::size_t>(i)] = 100 + i;
            state.OtherNormalMeanings[static_cast<std::size_t>(i)] = QStringLiteral("other up %1").arg(i);
            state.OtherReversedMeanings[static_cast<std::size_t>(i)] = QStringLiteral("other down %1").arg(i);
        }
        state.OtherMeaningCount = 6;
        // The third argument, 2, is the asked card's ID; none of the pool IDs 100 to 105 match it,
        // so no entry is left out.
        const auto captions = bothMeaningsCaptions(state, 1, 2, reversed, optionRangeForLevel(2), 3);
        for (int i = 0; i < OptionSlots; ++i) {
            QString expected;
            if (i == 3)
                expected = reversed ? QStringLiteral("down B") : QStringLiteral("up B");
            else if (i < 6)
                expected = (reversed ? QStringLiteral("other down %1") : QStringLiteral("other up %1")).arg(i);
            QCOMPARE(captions[static_cast<std::size_t>(i)], std::optional<QString>(expected));
        }
        // At beginner level, slots outside the range 0 to 2 hold no value at all, unlike slot 6
        // above, which lies inside the range.
        const auto threeOptions = bothMeaningsCaptions(state, 0, 1, reversed, optionRangeForLevel(0), 0);
        QVERIFY(threeOptions[2]);
        QVERIFY(!threeOptions[3]);
    }

    // When the pool of wrong answers holds the asked card itself (every group chosen, or a
    // damaged table repeating a text), that row is left out and the next one moves up.
    void bothMeaningsOptionsNeverRepeatTheRightOne_data()
    {
        QTest::addColumn<QList<int>>("poolIds");
        QTest::addColumn<QStringList>("poolTexts");
        QTest::addColumn<QStringList>("wrongShown"); // options 0, 1, 2, 4, 5, 6
        const QStringList eight{"w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7"};
        QTest::newRow("asked card outside the pool")
            << QList<int>{11, 12, 13, 14, 15, 16, 17, 18} << eight << QStringList{"w0", "w1", "w2", "w4", "w5", "w6"};
        // Traced: ID 7 at pool index 2 matches the asked card and drops out, which leaves w0, w1,
        // w3, w4, w5, w6, w7. Option i then takes entry i of that list, skipping option 3: w0, w1,
        // w3, then w5, w6, w7.
        QTest::newRow("asked card in the pool")
            << QList<int>{11, 12, 7, 14, 15, 16, 17, 18} << eight << QStringList{"w0", "w1", "w3", "w5", "w6", "w7"};
        // Here the text "own" equals the asked card's meaning although the ID differs, so entry 1
        // drops out the same way.
        QTest::newRow("another card with the same text")
            << QList<int>{11, 12, 13, 14, 15, 16, 17, 18}
            << QStringList{"w0", "own", "w2", "w3", "w4", "w5", "w6", "w7"}
            << QStringList{"w0", "w2", "w3", "w5", "w6", "w7"};
    }

    void bothMeaningsOptionsNeverRepeatTheRightOne()
    {
        QFETCH(QList<int>, poolIds);
        QFETCH(QStringList, poolTexts);
        QFETCH(QStringList, wrongShown);
        TestState state;
        state.CardNormalMeanings = {QStringLiteral("own")};
        for (int i = 0; i < 8; ++i) {
            state.OtherCardIDs[static_cast<std::size_t>(i)] = poolIds[i];
            state.OtherNormalMeanings[static_cast<std::size_t>(i)] = poolTexts[i];
        }
        state.OtherMeaningCount = 8;
        // Meaning index 0 ("own"), asked ID 7, seven options, right answer at option 3.
        const auto captions = bothMeaningsCaptions(state, 0, 7, false, optionRangeForLevel(2), 3);
        QStringList wrong;
        for (int i = 0; i < OptionSlots; ++i)
            if (i != 3)
                wrong << captions[static_cast<std::size_t>(i)].value_or(QStringLiteral("<none>"));
        QCOMPARE(wrong, wrongShown);
        QCOMPARE(captions[3], std::optional<QString>(QStringLiteral("own")));
    }
};

QTEST_MAIN(DescriptionQuestionTest)
#include "tst_descriptionquestion.moc"
