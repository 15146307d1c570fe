// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FrontStack.h"
#include "common/LazyPanel.h"

#include <QtTest>
#include <array>

namespace {

constexpr std::array<QChar, 4> names{u'a', u'b', u'c', u'd'};

QWidget *named(QChar name, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QString(name));
    return widget;
}

// The members from the back of the stack to the front, by name.
QString stackOrder(const QWidget &parent)
{
    QString order;
    for (const QObject *child : parent.children())
        if (!child->objectName().isEmpty())
            order += child->objectName();
    return order;
}

// The names of the widgets the user can see.
QString shown(const QWidget &parent)
{
    QString names;
    for (const QWidget *child : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            names += child->objectName().isEmpty() ? QStringLiteral("?") : child->objectName();
    return names;
}

// One stack with every member made at once, one whose members are made when first used; the
// same steps run on both. A step is "+x" (bring x forward), "-x" (send x back) or "=x" (use x
// without moving it).
struct EagerStack
{
    QWidget parent;
    FrontStack stack{&parent};
    std::array<QWidget *, 4> members{};

    EagerStack()
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            stack.add(members[i] = named(names[i], &parent));
        parent.show();
    }
    QWidget *member(QChar name) { return members[static_cast<std::size_t>(name.unicode() - 'a')]; }
};

struct MadeLateStack
{
    QWidget parent;
    FrontStack stack{&parent};
    std::array<LazyPanel<QWidget>, 4> members;

    MadeLateStack()
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            members[i].reserve(stack, &parent, QRect(0, 0, 50, 50),
                               [name = names[i]](QWidget *parent) { return named(name, parent); });
        parent.show();
    }
    LazyPanel<QWidget> &member(QChar name) { return members[static_cast<std::size_t>(name.unicode() - 'a')]; }
    QString made() const
    {
        QString made;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (members[i].isBuilt())
                made += names[i];
        return made;
    }
};

template <class Stack>
void run(Stack &stack, const QStringList &steps)
{
    for (const QString &step : steps) {
        QWidget *member = stack.member(step.at(1));
        if (step.at(0) == u'+')
            stack.stack.bringToFront(member);
        else if (step.at(0) == u'-')
            stack.stack.sendToBack(member);
    }
}

} // namespace

class LazyPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void madeLateItLiesWhereItWouldHaveLain_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("front");

        QTest::newRow("nothing used") << QStringList{} << QString() << QString();
        QTest::newRow("one brought forward") << QStringList{"+b"} << "b" << "b";
        QTest::newRow("used without moving") << QStringList{"+a", "=c"} << "ac" << "a";
        // The one sent back lies beneath the ones never moved, even those made after it.
        QTest::newRow("sent back, then another used") << QStringList{"+a", "+d", "-d", "=c"} << "acd" << "a";
        QTest::newRow("sent back before the next is made")
            << QStringList{"+b", "+a", "-a", "+c", "-c"} << "abc" << "b";
        QTest::newRow("each brought forward in turn") << QStringList{"+d", "+c", "+b", "+a", "-b"} << "abcd" << "a";
    }

    void madeLateItLiesWhereItWouldHaveLain()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, made);
        QFETCH(QString, front);

        EagerStack eager;
        MadeLateStack late;
        run(eager, steps);
        run(late, steps);

        QCOMPARE(late.made(), made);
        // Only what was made shows, and of that only the front.
        QCOMPARE(shown(late.parent), front);
        if (!front.isEmpty())
            QCOMPARE(shown(eager.parent), front);

        // Made now, the others take the places they held all along.
        for (LazyPanel<QWidget> &member : late.members)
            member.get();
        QCOMPARE(stackOrder(late.parent), stackOrder(eager.parent));
        QCOMPARE(shown(late.parent), shown(eager.parent));
        QCOMPARE(late.parent.children().size(), eager.parent.children().size());
    }

    void aPreparingStepWaitsForThePanel()
    {
        QWidget parent;
        FrontStack stack(&parent);
        LazyPanel<QWidget> panel;
        int makes = 0;
        panel.reserve(stack, &parent, QRect(0, 0, 50, 50), [&makes](QWidget *parent) {
            ++makes;
            return named(u'a', parent);
        });
        QStringList seen;
        panel.whenBuilt([&seen](QWidget &made) { seen << made.objectName(); });
        QCOMPARE(makes, 0);
        QVERIFY(seen.isEmpty());

        QWidget *made = panel;
        QCOMPARE(makes, 1);
        QCOMPARE(seen, QStringList{"a"});
        QCOMPARE(panel.get(), made);
        QCOMPARE(made->geometry(), QRect(0, 0, 50, 50));

        // Once the panel exists, a step runs at once.
        panel.whenBuilt([&seen](QWidget &made) { seen << made.objectName() + u'!'; });
        QCOMPARE(seen, (QStringList{"a", "a!"}));
        QCOMPARE(makes, 1);
    }
};

QTEST_MAIN(LazyPanelTest)
#include "tst_lazypanel.moc"
