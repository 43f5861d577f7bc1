/*
 * Drives any exercise window like a learner in the tests, through one Driver value per kind of
 * exercise: drills 1a to 2c, picture sentences in 3, and gap texts in 4 and 5. A Driver holds the
 * exercise, its Solution button's name, a count, and functions that name the item on show, answer
 * it right, answer it wrong with given keys, name a missed item from a record in the same way, and
 * turn keys into the text they should leave. playToEnd and wholeRunWithMistakes work only through
 * those functions, so they serve every exercise alike.
 */
#include "support/familyplay.h"

#include "exercises/pictures/picturecontent.h"
#include "platform/imagebox.h"
#include "support/drillplay.h"
#include "support/program.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace Content = k04d::PictureContent;

namespace k04d::test {

namespace {

// Exercise 3: the item on show, told by the picture and the person label.
int pictureItemOnShow(QWidget *w)
{
    // An item is on show when the main picture is the very picture stored for its scene and the
    // person label shows its person. The function returns -1 when no item matches.
    auto *image = control<ImageBox>(w, QStringLiteral("Image1"));
    const QString person = control<QLabel>(w, QStringLiteral("Label1"))->text();
    for (int i = 0; i < Content::kItemCount; ++i) {
        const int scene = Content::Items[i].scene;
        auto *store = control<ImageBox>(w, QStringLiteral("Image2(%1)").arg(scene));
        if (image->picture() && image->picture() == store->picture() && QString::fromUtf8(Content::Items[i].person) == person)
            return i;
    }
    return -1;
}

// The keys that give a sentence of exercise 3 on an English keyboard.
QString pictureKeys(const QString &text)
{
    // Accented letters map to the keys that give them on an English keyboard; every other
    // character is typed as itself.
    static const QHash<QChar, QChar> keys{{u'á', u'\''}, {u'é', u';'}, {u'í', u'`'}, {u'ű', u'\\'},
                                          {u'ő', u'['},  {u'ü', u'-'}, {u'ö', u'0'}, {u'ú', u']'},
                                          {u'ó', u'='},  {u'É', u':'}};
    QString typed;
    for (QChar c : text)
        typed.append(keys.value(c, c));
    return typed;
}

// A gap's right answer: the keys that change the word box in front (\b is
// Backspace), the keys for the gap.
struct GapAnswer {
    const char *wordBox;
    const char *wordKeys;
    const char *gapKeys;
};
// One entry per gap, in gap order. A word box is named only where the word in front of the gap
// must change.
const QList<GapAnswer> kGaps4 = {{nullptr, nullptr, "at"}, {nullptr, nullptr, "et"}, {nullptr, nullptr, "et"},
                                 {"Text22", "\b'", "t"},   {nullptr, nullptr, "et"}, {nullptr, nullptr, "at"},
                                 {nullptr, nullptr, "et"}, {nullptr, nullptr, "at"}};
const QList<GapAnswer> kGaps5 = {{nullptr, nullptr, "et"},  {nullptr, nullptr, "et"}, {nullptr, nullptr, "ban"},
                                 {nullptr, nullptr, "ben"}, {"Text8", "\b;", "t"},     {"Text9", "\b\bm", "at"},
                                 {nullptr, nullptr, "ben"}, {nullptr, nullptr, "ben"}, {nullptr, nullptr, "on"},
                                 {nullptr, nullptr, "on"},  {nullptr, nullptr, "t"},   {nullptr, nullptr, "t"}};




Driver drillDriver(Exercise exercise)
{
    const DrillCase drill = drillCase(exercise);
    // The drill is captured by value, because the lambdas outlive this function's local.
    return {exercise,
            QStringLiteral("Command15"),
            drill.normalSize,
            [](QWidget *w) { return questionBox(w)->text(); },
            [drill](QWidget *w) { answerCorrectly(drill, w); },
            [](QWidget *w, const QString &keys) {
                QWidget *box = answerBox(w);
                // The wrong keys replace whatever the answer box held, and the box is cleared
                // again after Enter so they do not stay in the next answer.
                box->setFocus();
                clearBox(box);
                QTest::keyClicks(box, keys);
                pressEnter(box);
                clearBox(box);
            },
            [](const MissedItem &missed) { return missed.question; },
            [](QWidget *w, const QString &keys) { return questionBox(w)->text() + keys; }};
}

Driver pictureDriver()
{
    return {Exercise::E3,
            QStringLiteral("Command14"),
            6,
            [](QWidget *w) { return QString::number(pictureItemOnShow(w)); },
            [](QWidget *w) {
                // A small first letter: the program mends it and warns; no mistake.
                const QString sentence = QString::fromUtf8(Content::Sentences[pictureItemOnShow(w)]);
                QLineEdit *box = edit(w, QStringLiteral("Text1"));
                QTest::keyClicks(box, pictureKeys(sentence.at(0).toLower() + sentence.mid(1)));
                pressEnter(box);
            },
            [](QWidget *w, const QString &keys) {
                QLineEdit *box = edit(w, QStringLiteral("Text1"));
                QTest::keyClicks(box, keys);
                pressEnter(box);
                clearBox(box);
            },
            [](const MissedItem &missed) { return QString::number(missed.item); },
            [](QWidget *, const QString &keys) { return keys; }};
}

Driver gapDriver(Exercise exercise)
{
    const QList<GapAnswer> &answers = exercise == Exercise::E4 ? kGaps4 : kGaps5;
    return {exercise,
            QStringLiteral("Command14"),
            static_cast<int>(answers.size()),
            [](QWidget *w) { return QString::number(focusedGap(w)); },
            [answers](QWidget *w) {
                const int index = focusedGap(w);
                const GapAnswer &answer = answers.at(index);
                // Where the word before the gap changes, this clicks at that word's end and types
                // there, then clicks at the gap's end before typing the gap's keys.
                if (answer.wordBox) {
                    QLineEdit *word = edit(w, QString::fromLatin1(answer.wordBox));
                    clickAtEnd(word);
                    typeWithBackspace(word, QString::fromLatin1(answer.wordKeys));
                    clickAtEnd(gapBox(w, index));
                }
                typeWithBackspace(gapBox(w, index), QString::fromLatin1(answer.gapKeys));
                pressEnter(gapBox(w, index));
            },
            [](QWidget *w, const QString &keys) {
                QWidget *box = focused();
                QTest::keyClicks(box, keys);
                pressEnter(box);
                // Clears whichever box has focus after Enter, since focus may have moved, then
                // checks that the focus is still on a gap.
                clearBox(focused());
                QVERIFY(focusedGap(w) >= 0);
            },
            [](const MissedItem &missed) { return QString::number(missed.item - 1); },
            [](QWidget *, const QString &keys) { return keys; }};
}

} // namespace

QWidget *focused() { return QApplication::focusWidget(); }

QLineEdit *gapBox(QWidget *w, int index) { return edit(w, QStringLiteral("Text14(%1)").arg(index)); }

// Ctrl+A then Delete empties the box wherever the caret is.
void clearBox(QWidget *box)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
}

int focusedGap(QWidget *w)
{
    // Twelve boxes are tried, the count of entries in kGaps5. Exercise 4 lacks the higher ones,
    // hence the null check before comparing.
    for (int i = 0; i < 12; ++i)
        if (auto *box = w->findChild<QLineEdit *>(QStringLiteral("Text14(%1)").arg(i)); box && box == focused())
            return i;
    return -1;
}

Driver driverFor(Exercise exercise)
{
    switch (exercise) {
    case Exercise::E3:
        return pictureDriver();
    case Exercise::E4:
    case Exercise::E5:
        return gapDriver(exercise);
    default:
        return drillDriver(exercise);
    }
}

QAction *practiseItem(QWidget *w) { return control<QAction>(w, QStringLiteral("mnuPractise")); }
bool running(QWidget *w) { return button(w, QStringLiteral("Command2"))->isEnabled(); }

// Plays the items on display to the end of the run, all right; returns the items asked.
QStringList playToEnd(const Driver &driver, QWidget *w)
{
    QStringList asked;
    // At most 40 answers are given, so a run that never ends cannot hang the test.
    for (int left = 40; running(w) && left > 0; --left) {
        asked << driver.item(w);
        driver.answerRight(w);
    }
    return asked;
}

// A whole run with mistakes: on the first item an empty Enter and two wrong
// answers, Solution on the second, all else right. Returns the two items missed.
QStringList wholeRunWithMistakes(const Driver &driver, QWidget *w)
{
    click(button(w, QStringLiteral("Command1")));
    const QString first = driver.item(w);
    pressEnter(focused());
    driver.answerWrong(w, QStringLiteral("zz"));
    driver.answerWrong(w, QStringLiteral("Qq q."));
    driver.answerRight(w);
    const QString second = driver.item(w);
    click(button(w, driver.solutionButton));
    playToEnd(driver, w);
    return {first, second};
}

} // namespace k04d::test
