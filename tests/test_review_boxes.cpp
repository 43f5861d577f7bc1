// When missed items come back: the boxes derived from a history of runs over
// days, checked on a given day (the day is given; no test reads the clock).
#include "record/reviewboxes.h"

#include <QTest>

using namespace k04d;

namespace {

// One finished run: on which day after the first, at what local time, what it asked and missed.
struct Step {
    // Day offset counted from kFirstDay; runOf adds it to the first day, so 0 is the first day
    // itself.
    int day;
    RunKind kind;
    // Item numbers the run asked; left empty, the step stands for an older run that kept only a
    // count in items.
    QList<int> asked;
    // Each listed item becomes one MissedItem of the run; any asked item not listed counts as
    // answered right.
    QList<int> missed;
    Exercise exercise = Exercise::E1a;
    QTime at = QTime(12, 0);
    int items = 0; // a run kept before runs named their items: how many it asked
};

// Every step's time is read as local time in this zone, and reviewBoxes is given the same zone, so
// a day boundary means the learner's calendar day.
const QTimeZone kBudapest("Europe/Budapest");
const QDate kFirstDay(2026, 12, 1);

QList<int> range(int from, int to)
{
    QList<int> items;
    for (int i = from; i <= to; ++i)
        items << i;
    return items;
}

// A whole run asks items 0 to 19 by default, twenty items, matching a drill of twenty.
Step whole(int day, QList<int> missed, QList<int> asked = range(0, 19))
{
    return {day, RunKind::Whole, asked, missed};
}

// A practise run is of kind Mistakes; with no misses given, every item it asked was right.
Step practise(int day, QList<int> asked, QList<int> missed = {})
{
    return {day, RunKind::Mistakes, asked, missed};
}

RunRecord runOf(const Step &step)
{
    RunRecord run;
    run.exercise = step.exercise;
    run.kind = step.kind;
    // The local wall time is turned into UTC, so a run just after local midnight lands on the
    // previous UTC day and only the zone passed to reviewBoxes puts it back on its local day.
    run.finished = QDateTime(kFirstDay.addDays(step.day), step.at, kBudapest).toUTC();
    // The start is set one minute before the finish.
    run.started = run.finished.addSecs(-60);
    run.asked = step.asked;
    // An empty asked list takes the kept count; otherwise the count is the number of items asked.
    run.items = step.asked.isEmpty() ? step.items : int(step.asked.size());
    for (int item : step.missed) {
        MissedItem missed;
        missed.item = item;
        // One wrong try per missed item; no expectation here depends on the number.
        missed.wrongTries = 1;
        run.missed.append(missed);
    }
    return run;
}

// An item missed on day 0 and then right in every practise run on its day:
// box 2 from day 0, box 3 from day 1, box 4 from day 4, box 5 from day 11.
QList<Step> ladder(int item, int lastDay)
{
    // Each practise run below is right on the item on a day it is due, so it climbs one box each
    // time; with a lastDay of 32 it also passes the last box and is learnt.
    QList<Step> steps{whole(0, {item})};
    for (int day : {0, 1, 4, 11, 32})
        if (day <= lastDay)
            steps << practise(day, {item});
    return steps;
}

// dueOn gives no order the tests rely on, so numbers are sorted before comparing with the expected
// lists.
QList<int> sortedItems(const QList<MissedItem> &items)
{
    QList<int> numbers;
    for (const MissedItem &item : items)
        numbers << item.item;
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Collects, sorted, the boxed items not due on that day, which must match the "later" column.
QList<int> laterItems(const ReviewSet &set, const QDate &day)
{
    QList<int> numbers;
    for (const BoxedItem &item : set.boxed)
        if (!item.dueOn(day))
            numbers << item.item();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

// Lets QList<Step> be a QTest data column; the macro has to stand outside any namespace, so it
// follows the anonymous one.
Q_DECLARE_METATYPE(QList<Step>)

class TestReviewBoxes : public QObject
{
    Q_OBJECT
private slots:
    // Without the zone every run time would be placed in another zone and the day rows would fail
    // for a reason unrelated to the boxes.
    void initTestCase()
    {
        QVERIFY2(kBudapest.isValid(), "the time zone database has no Europe/Budapest");
    }

    // Box 1 waits 0 days, so a fresh miss is due at once; boxes 2 to 5 wait 1, 3, 7 and 21 days.
    void daysInEachBox()
    {
        QCOMPARE((QList<int>{daysInBox(1), daysInBox(2), daysInBox(3), daysInBox(4), daysInBox(5)}),
                 (QList<int>{0, 1, 3, 7, 21}));
    }

    void itemsOnADay_data()
    {
        QTest::addColumn<QList<Step>>("history");
        QTest::addColumn<int>("day");
        QTest::addColumn<QList<int>>("due");
        QTest::addColumn<QList<int>>("later");
        QTest::addColumn<QList<int>>("learnt");

        QTest::newRow("nothing missed, nothing waits") << QList<Step>{whole(0, {})} << 0 << QList<int>{} << QList<int>{} << QList<int>{};
        QTest::newRow("a miss is due at once") << QList<Step>{whole(0, {2, 5})} << 0 << QList<int>{2, 5} << QList<int>{} << QList<int>{};
        QTest::newRow("box 1 stays due on later days") << QList<Step>{whole(0, {2})} << 9 << QList<int>{2} << QList<int>{} << QList<int>{};
        QTest::newRow("right in practise: box 2, not due the same day") << ladder(2, 0) << 0 << QList<int>{} << QList<int>{2} << QList<int>{};
        QTest::newRow("box 2 is due the next day") << ladder(2, 0) << 1 << QList<int>{2} << QList<int>{} << QList<int>{};
        QTest::newRow("box 3 waits 3 days: not on the 2nd") << ladder(2, 1) << 3 << QList<int>{} << QList<int>{2} << QList<int>{};
        QTest::newRow("box 3 waits 3 days: due on the 3rd") << ladder(2, 1) << 4 << QList<int>{2} << QList<int>{} << QList<int>{};
        // ladder(2, 4) puts item 2 in box 4 on day 4; with 7 days it becomes due on day 11, so day
        // 10 still lists it as later.
        QTest::newRow("box 4 waits 7 days") << ladder(2, 4) << 10 << QList<int>{} << QList<int>{2} << QList<int>{};
        QTest::newRow("box 4 due after 7 days") << ladder(2, 4) << 11 << QList<int>{2} << QList<int>{} << QList<int>{};
        QTest::newRow("box 5 waits 21 days") << ladder(2, 11) << 31 << QList<int>{} << QList<int>{2} << QList<int>{};
        QTest::newRow("box 5 due after 21 days") << ladder(2, 11) << 32 << QList<int>{2} << QList<int>{} << QList<int>{};
        QTest::newRow("right in the last box: learnt") << ladder(2, 32) << 32 << QList<int>{} << QList<int>{} << QList<int>{2};
        QTest::newRow("a practise miss in box 4 goes back to box 1")
            << ladder(2, 4) + QList<Step>{practise(11, {2}, {2})} << 11 << QList<int>{2} << QList<int>{} << QList<int>{};
        QTest::newRow("back in box 1, it climbs again from box 2")
            << ladder(2, 4) + QList<Step>{practise(11, {2}, {2}), practise(11, {2})} << 12 << QList<int>{2} << QList<int>{}
            << QList<int>{};
        QTest::newRow("a whole run's miss brings a learnt item back")
            << ladder(2, 32) + QList<Step>{whole(40, {2})} << 40 << QList<int>{2} << QList<int>{} << QList<int>{};
        // Both misses start in box 1 on day 0; the second whole run gets 2 right, which moves it
        // to box 2 and off the day, while 3 is missed again and stays due.
        QTest::newRow("a whole run moves a due item it got right up")
            << QList<Step>{whole(0, {2, 3}), whole(0, {3})} << 0 << QList<int>{3} << QList<int>{2} << QList<int>{};
        QTest::newRow("a whole run's new misses join those waiting")
            << QList<Step>{whole(0, {2}), practise(0, {2}), whole(0, {7})} << 0 << QList<int>{7} << QList<int>{2} << QList<int>{};
        // Item 2 reached box 2 on day 0 and is not due until day 1, so being right in runs the
        // same day leaves it in box 2 and due on day 1.
        QTest::newRow("right before its day moves nothing")
            << ladder(2, 0) + QList<Step>{whole(0, {}), whole(0, {})} << 1 << QList<int>{2} << QList<int>{} << QList<int>{};
        // The second run asks items 6 to 16, not 4, so item 4 keeps box 1 and stays due.
        QTest::newRow("a run that did not ask it leaves it")
            << QList<Step>{whole(0, {4}, range(0, 5)), whole(1, {}, range(6, 16))} << 1 << QList<int>{4} << QList<int>{} << QList<int>{};
        // Day 0 practise moves 1 and 2 to box 2 and keeps 3 in box 1; on day 1 item 1 is missed
        // back to box 1, 2 climbs to box 3 due day 4, and 3 reaches box 2 due day 2, so day 2 has
        // 1 and 3 due and 2 later.
        QTest::newRow("each item keeps its own box")
            << QList<Step>{whole(0, {1, 2, 3}), practise(0, {1, 2, 3}, {3}), practise(1, {1, 2}, {1}), practise(1, {3})}
            << 2 << QList<int>{1, 3} << QList<int>{2} << QList<int>{};
        // 00:30 in Budapest is 23:30 UTC of the day before: the learner's day counts.
        QTest::newRow("a day is the local calendar day")
            << QList<Step>{whole(0, {2}), {1, RunKind::Mistakes, {2}, {}, Exercise::E1a, QTime(0, 30)}} << 1
            << QList<int>{} << QList<int>{2} << QList<int>{};
        QTest::newRow("late at night is still that day")
            << QList<Step>{whole(0, {2}), {0, RunKind::Mistakes, {2}, {}, Exercise::E1a, QTime(23, 59)}} << 1
            << QList<int>{2} << QList<int>{} << QList<int>{};
        // Kept before runs named their items.
        QTest::newRow("an older whole drill run asked all its items")
            << QList<Step>{{0, RunKind::Whole, {}, {2}, Exercise::E1a, QTime(9, 0), 20},
                           {0, RunKind::Whole, {}, {}, Exercise::E1a, QTime(10, 0), 20}}
            << 0 << QList<int>{} << QList<int>{2} << QList<int>{};
        QTest::newRow("an older whole gap text run asked gaps 1 to its count")
            << QList<Step>{{0, RunKind::Whole, {}, {12}, Exercise::E5, QTime(9, 0), 12},
                           {0, RunKind::Whole, {}, {}, Exercise::E5, QTime(10, 0), 12}}
            << 0 << QList<int>{} << QList<int>{12} << QList<int>{};
        // The second run's asked items are unknown for this window, so it cannot count item 4 as
        // right even though it asked more items.
        QTest::newRow("an older picture run is known by its misses only")
            << QList<Step>{{0, RunKind::Whole, {}, {4}, Exercise::E3, QTime(9, 0), 6},
                           {0, RunKind::Whole, {}, {}, Exercise::E3, QTime(10, 0), 17}}
            << 0 << QList<int>{4} << QList<int>{} << QList<int>{};
        // The older practise run is taken to have asked the due items 2 and 3; missing only 3
        // moves 2 up.
        QTest::newRow("an older practise run asked what was due")
            << QList<Step>{{0, RunKind::Whole, {}, {2, 3}, Exercise::E1a, QTime(9, 0), 20},
                           {0, RunKind::Mistakes, {}, {3}, Exercise::E1a, QTime(10, 0), 2}}
            << 0 << QList<int>{3} << QList<int>{2} << QList<int>{};
    }
    void itemsOnADay()
    {
        QFETCH(QList<Step>, history);
        QFETCH(int, day);
        QFETCH(QList<int>, due);
        QFETCH(QList<int>, later);
        QFETCH(QList<int>, learnt);
        QList<RunRecord> runs;
        for (const Step &step : history)
            runs << runOf(step);
        // In every row all steps use one exercise, and every history has at least one step, so the
        // first step picks the set to check.
        const Exercise exercise = history.first().exercise;
        const ReviewBoxes boxes = reviewBoxes(runs, kBudapest);
        // False selects the normal variant's set, kept apart from the Plus one as variantsApart
        // shows.
        const ReviewSet &set = boxes.set(exercise, false);
        const QDate on = kFirstDay.addDays(day);
        QCOMPARE(sortedItems(set.dueOn(on)), due);
        QCOMPARE(laterItems(set, on), later);
        // The count of items waiting past the day must agree with the list of boxed items not due
        // on it.
        QCOMPARE(set.laterThan(on), int(later.size()));
        QList<int> learntItems = set.learnt.values();
        std::sort(learntItems.begin(), learntItems.end());
        QCOMPARE(learntItems, learnt);
    }

    // The next day with items due, and how many become due on a day.
    void nextDueDay()
    {
        const QList<RunRecord> runs{runOf(whole(0, {1, 2, 3})), runOf(practise(0, {1, 2, 3}, {3})),
                                    runOf(practise(1, {1})), runOf(whole(2, {}))};
        const ReviewBoxes boxes = reviewBoxes(runs, kBudapest);
        const ReviewSet &set = boxes.set(Exercise::E1a, false);
        // Day 2's whole run moves 2 (due since day 1) to box 3, due day 5, and 3 to box 2, due day 3;
        // 1 reached box 3 on day 1 and is due on day 4.
        const QDate day2 = kFirstDay.addDays(2);
        QVERIFY(set.dueOn(day2).isEmpty());
        // Item 3 in box 2 becomes due on day 3, the earliest of the three.
        QCOMPARE(set.nextDueAfter(day2), std::optional<QDate>(kFirstDay.addDays(3)));
        for (int day : {3, 4, 5})
            QCOMPARE(set.dueFirstOn(kFirstDay.addDays(day)), 1);
        QCOMPARE(set.dueFirstOn(kFirstDay.addDays(6)), 0);
        // By day 5 all three are due, so no later day brings a new one.
        QCOMPARE(set.nextDueAfter(kFirstDay.addDays(5)), std::nullopt);
        // An item stays due after its first day until a run answers it, so day 5 lists all three.
        QCOMPARE(sortedItems(set.dueOn(kFirstDay.addDays(5))), (QList<int>{1, 2, 3}));
    }

    // Each window and variant has boxes of its own.
    void variantsApart()
    {
        // The Plus run asks 34 items and misses item 30, which the normal set never asks.
        RunRecord plus = runOf(whole(0, {30}, range(0, 33)));
        plus.plus = true;
        RunRecord other = runOf(whole(0, {4}));
        other.exercise = Exercise::E2a;
        const ReviewBoxes boxes = reviewBoxes({runOf(whole(0, {2})), plus, other}, kBudapest);
        QCOMPARE(sortedItems(boxes.set(Exercise::E1a, false).dueOn(kFirstDay)), QList<int>{2});
        QCOMPARE(sortedItems(boxes.set(Exercise::E1a, true).dueOn(kFirstDay)), QList<int>{30});
        QCOMPARE(sortedItems(boxes.set(Exercise::E2a, false).dueOn(kFirstDay)), QList<int>{4});
        // No Plus run of exercise 2a exists, so its set holds no boxed item.
        QVERIFY(boxes.set(Exercise::E2a, true).boxed.isEmpty());
    }
};

QTEST_MAIN(TestReviewBoxes)
#include "test_review_boxes.moc"
