// Read aloud: what a learner hears in every exercise family after a right
// answer, a wrong one, Solution, Say again (Ctrl+R), a closed gap and a whole
// gap text; nothing while the item is off, and disabled items with the reason
// when there is no Hungarian voice. The voice is a recording stand-in.
#include "exercises/pictures/picturecontent.h"
#include "platform/speech.h"
#include "shell/common.h"
#include "shell/readaloud.h"
#include "store/keptplaces.h"
#include "support/drillplay.h"
#include "support/program.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

enum class Step { RightAnswer, WrongAnswer, Solution, SayAgain, ReadAloudOff };

// Installs the stand-in for one test and takes it out again.
struct Voice : RecordingSpeech {
    Voice() { useSpeech(this); }
    ~Voice() override
    {
        resetProgram(); // windows go while the stand-in is still there
        useSpeech(nullptr);
    }
};

bool isDrill(Exercise exercise)
{
    return exercise <= Exercise::E2c;
}

QAction *readAloudItem(QWidget *w) { return w->findChild<QAction *>(QStringLiteral("mnuReadAloud")); }
QAction *sayAgainItem(QWidget *w) { return w->findChild<QAction *>(QStringLiteral("mnuSayAgain")); }

// Alt+O opens the Options menu; the item's access key chooses it.
void chooseOption(QWidget *w, Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_O, Qt::AltModifier);
    auto *menu = w->findChild<QMenu *>(QStringLiteral("mnuOptions"));
    QTRY_VERIFY(menu && menu->isVisible());
    QTest::keyClick(menu, key);
    QTRY_VERIFY(!menu->isVisible());
}

QPushButton *solutionOf(QWidget *w, Exercise exercise)
{
    return button(w, QString::fromLatin1(isDrill(exercise) ? "Command15" : "Command14"));
}

// The keys of an English keyboard for a Hungarian sentence of exercise 3.
QString sentenceKeys(const QString &text)
{
    return keysFor(text, kTranslateKeyTable);
}

// What a learner types into the first gap of exercise 4 and 5, and the word it completes.
struct FirstGap {
    const char *keys;
    const char *word;
};
FirstGap firstGap(Exercise exercise)
{
    return exercise == Exercise::E4 ? FirstGap{"at", "pirosat"} : FirstGap{"et", "inget"};
}

// Starts the exercise and gives the right answer of what is on display; returns
// the Hungarian text that the window confirms.
QString answerRightly(Exercise exercise, QWidget *w)
{
    if (isDrill(exercise)) {
        const DrillCase drill = drillCase(exercise);
        const QString answer = answerOf(drill.items, questionBox(w)->text());
        return answerCorrectly(drill, w) ? answer : QStringLiteral("(not logged)");
    }
    if (exercise == Exercise::E3) {
        const QString sentence = QString::fromUtf8(PictureContent::Sentences[0]);
        type(QApplication::focusWidget(), sentenceKeys(sentence));
        pressEnter(QApplication::focusWidget());
        return sentence;
    }
    typeKeys(QApplication::focusWidget(), QString::fromLatin1(firstGap(exercise).keys));
    pressEnter(QApplication::focusWidget());
    return QString::fromUtf8(firstGap(exercise).word);
}

// What Solution shows for the item on display, as a word or a sentence.
QString solutionHeard(Exercise exercise, QWidget *w)
{
    if (isDrill(exercise))
        return answerOf(drillCase(exercise).items, questionBox(w)->text());
    if (exercise == Exercise::E3)
        return QString::fromUtf8(PictureContent::Sentences[0]);
    return QString::fromUtf8(firstGap(exercise).word);
}

// A gap text filled by a learner: word-box changes (\b is Backspace) and gap keys.
struct Fill {
    const char *wordBox;
    const char *wordKeys;
    const char *gapKeys;
};
const QList<Fill> kFill4 = {{nullptr, nullptr, "at"}, {nullptr, nullptr, " et"}, {nullptr, nullptr, "et"},
                            {"Text22", "\b'", "t"},   {nullptr, nullptr, "t"},   {nullptr, nullptr, "at"},
                            {nullptr, nullptr, "et "}, {nullptr, nullptr, "at"}};
const QList<Fill> kFill5 = {{nullptr, nullptr, "et"}, {nullptr, nullptr, "et"}, {nullptr, nullptr, "ban"},
                            {nullptr, nullptr, "ben"}, {"Text8", "\b;", "t"},    {"Text9", "\b\bm", "at"},
                            {nullptr, nullptr, "ben"}, {nullptr, nullptr, "ben"}, {nullptr, nullptr, "on"},
                            {nullptr, nullptr, "on"},  {nullptr, nullptr, "t"},   {nullptr, nullptr, "t"}};

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Fill>)

class TestReadAloud : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetProgram(); }

    // The learner's choice comes back at the next start; --read-aloud turns it
    // on for one start and leaves the kept choice as it was.
    void keptForTheNextStart()
    {
        QTemporaryDir config;
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        Voice voice;
        QWidget *w = openActive(Exercise::E1a);
        chooseOption(w, Qt::Key_R);
        QVERIFY(readAloudItem(w)->isChecked());
        resetProgram(); // the program ends: Read aloud is off ...
        QVERIFY(!readAloudOn());
        startReadAloud(false); // ... and it starts again without --read-aloud
        w = openActive(Exercise::E1a);
        QVERIFY(readAloudItem(w)->isChecked());
        QVERIFY(sayAgainItem(w)->isEnabled());
        QVERIFY(QSettings(store::settingsFile(), QSettings::IniFormat).value(QStringLiteral("readAloud")).toBool());

        chooseOption(w, Qt::Key_R); // off, and kept off
        QVERIFY(!readAloudItem(w)->isChecked());
        resetProgram();
        startReadAloud(true); // --read-aloud
        w = openActive(Exercise::E1a);
        QVERIFY(readAloudItem(w)->isChecked());
        resetProgram();
        startReadAloud(false); // the start after it: off, as chosen
        QVERIFY(!readAloudOn());
        QVERIFY(QFile::exists(config.filePath(QStringLiteral("kvatoli04/kvatoli04.conf"))));
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    void whatIsHeard_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<Step>("step");
        const char *names[] = {"1a", "1b", "2a", "2b", "2c", "3", "4", "5"};
        const struct {
            Step step;
            const char *name;
        } steps[] = {{Step::RightAnswer, "right answer"}, {Step::WrongAnswer, "wrong answer"},
                     {Step::Solution, "Solution"},        {Step::SayAgain, "Say again"},
                     {Step::ReadAloudOff, "Read aloud off"}};
        for (Exercise exercise : kAllExercises)
            for (const auto &step : steps)
                QTest::addRow("%s %s", names[static_cast<int>(exercise)], step.name) << exercise << step.step;
    }

    void whatIsHeard()
    {
        QFETCH(Exercise, exercise);
        QFETCH(Step, step);
        Voice voice;
        MessageLog messages;
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        QVERIFY(!readAloudItem(w)->isChecked());
        if (step != Step::ReadAloudOff) {
            chooseOption(w, Qt::Key_R);
            QVERIFY(readAloudItem(w)->isChecked());
            QVERIFY(sayAgainItem(w)->isEnabled());
        }
        QVERIFY(voice.said.isEmpty());
        click(startButton(w));

        QStringList expected;
        switch (step) {
        case Step::RightAnswer:
        case Step::ReadAloudOff:
            expected << answerRightly(exercise, w);
            break;
        case Step::WrongAnswer:
            typeKeys(QApplication::focusWidget(), QStringLiteral("Xq")); // a capital: no letter-case warning in 3
            pressEnter(QApplication::focusWidget());
            QCOMPARE(messages.beeps, 1);
            break;
        case Step::Solution:
            expected << solutionHeard(exercise, w);
            click(solutionOf(w, exercise));
            QVERIFY(messages.lastText().startsWith(QStringLiteral("The correct solution is: ")));
            break;
        case Step::SayAgain:
            expected << answerRightly(exercise, w);
            expected << expected.last();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
            break;
        }
        if (step == Step::ReadAloudOff)
            expected.clear();
        QCOMPARE(voice.said, expected);
    }

    // The last gap closed: the whole text is heard, every gap filled in.
    void wholeGapText_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QList<Fill>>("fill");
        QTest::addColumn<QString>("text");
        QTest::addRow("4") << Exercise::E4 << kFill4
                           << QStringLiteral("Én fekete cipőt kérek, Kati pirosat, Éva pedig zöldet. Kérek egy sárga "
                                             "inget, egy kéket, egy fehéret és egy barnát. Te negyvenes cipőt kérsz? Én "
                                             "negyvenkettest, Anna pedig harminchatosat kér. Hány ceruzát kér? "
                                             "Negyvenet vagy hatvanat?");
        QTest::addRow("5") << Exercise::E5 << kFill5
                           << QStringLiteral("Milyen inget kér? Kék inget. Kéket. Hányadik taxiban ül Anna? A negyedik "
                                             "taxiban. A negyedikben. Hány zsemlét kérsz? Három zsemlét. Hármat. "
                                             "Hányas teremben van a vizsga? Az ötös teremben. Az ötösben. Hány asztalon "
                                             "van lámpa? Hat asztalon. Haton. Hányas cipőt kér? Harmincnyolcas cipőt. "
                                             "Harmincnyolcast.");
    }

    void wholeGapText()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QList<Fill>, fill);
        QFETCH(QString, text);
        Voice voice;
        MessageLog messages;
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        chooseOption(w, Qt::Key_R);
        click(startButton(w));
        QStringList words;
        for (int i = 0; i < fill.size(); ++i) {
            if (fill[i].wordBox) {
                QWidget *box = edit(w, QString::fromLatin1(fill[i].wordBox));
                clickAtEnd(box);
                typeKeys(box, QString::fromLatin1(fill[i].wordKeys));
            }
            QLineEdit *gapBox = edit(w, QStringLiteral("Text14(%1)").arg(i));
            clickAtEnd(gapBox);
            typeKeys(gapBox, QString::fromLatin1(fill[i].gapKeys));
            pressEnter(gapBox);
            QVERIFY2(!gapBox->isEnabled(), qPrintable(QStringLiteral("gap %1 stays open").arg(i)));
        }
        QCOMPARE(voice.said.size(), fill.size());
        QCOMPARE(voice.said.last(), text);
        // Every word heard before stands in the text as it was closed.
        for (qsizetype i = 0; i + 1 < voice.said.size(); ++i)
            QVERIFY2(text.contains(voice.said[i]), qPrintable(voice.said[i]));
        QCOMPARE(messages.lastText(), Common::MsgAccomplished);
    }

    // No Hungarian voice: both items greyed, their tooltip names the packages,
    // and a right answer is not read.
    void withoutVoice()
    {
        Voice voice;
        MessageLog messages;
        const QString reason = QStringLiteral("No Hungarian voice was found: install the Debian package "
                                              "speech-dispatcher-espeak-ng.");
        voice.makeUnavailable(reason);
        QWidget *w = openActive(Exercise::E1a);
        QVERIFY(w);
        QVERIFY(!readAloudItem(w)->isEnabled());
        QVERIFY(!sayAgainItem(w)->isEnabled());
        QCOMPARE(readAloudItem(w)->toolTip(), reason);
        QCOMPARE(sayAgainItem(w)->toolTip(), reason);
        click(startButton(w));
        answerRightly(Exercise::E1a, w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(voice.said.isEmpty());
    }

    // What a screen reader is told of the two items: Read aloud is checkable
    // whether checked or not; a greyed item carries its reason and the arrow
    // keys reach it.
    void itemsForScreenReaders_data()
    {
        QTest::addColumn<bool>("available");
        QTest::newRow("voice") << true;
        QTest::newRow("no voice") << false;
    }
    void itemsForScreenReaders()
    {
        QFETCH(bool, available);
        Voice voice;
        const QString reason = QStringLiteral("No Hungarian voice was found.");
        if (!available)
            voice.makeUnavailable(reason);
        QWidget *w = openActive(Exercise::E1b);
        QVERIFY(w);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_O, Qt::AltModifier);
        auto *menu = w->findChild<QMenu *>(QStringLiteral("mnuOptions"));
        QTRY_VERIFY(menu && menu->isVisible());
        QAccessibleInterface *readAloud = QAccessible::queryAccessibleInterface(readAloudItem(w));
        QAccessibleInterface *sayAgain = QAccessible::queryAccessibleInterface(sayAgainItem(w));
        QVERIFY(readAloud && sayAgain);
        QCOMPARE(readAloud->role(), QAccessible::MenuItem);
        QCOMPARE(readAloud->text(QAccessible::Name), QStringLiteral("Read aloud, not checked"));
        QVERIFY(readAloud->state().checkable);
        QVERIFY(!readAloud->state().checked);
        QVERIFY(!sayAgain->state().checkable);
        QCOMPARE(sayAgain->text(QAccessible::Description), available ? QString() : reason);
        QCOMPARE(readAloud->text(QAccessible::Description), available ? QString() : reason);
        QCOMPARE(readAloud->parent()->object(), menu);
        QCOMPARE(readAloud->parent()->indexOfChild(readAloud), int(menu->actions().indexOf(readAloudItem(w))));
        // The menu opens on OnTop; Down goes to the next item, greyed or not.
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), readAloudItem(w));
        QVERIFY(readAloud->state().focused);
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), sayAgainItem(w));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        if (available) {
            chooseOption(w, Qt::Key_R);
            QVERIFY(readAloud->state().checked);
            QCOMPARE(readAloud->text(QAccessible::Name), QStringLiteral("Read aloud"));
        }
    }

    // A voice given up while Read aloud is on turns the item off with the reason.
    void voiceGivenUp()
    {
        Voice voice;
        MessageLog messages;
        QWidget *w = openActive(Exercise::E2b);
        QVERIFY(w);
        chooseOption(w, Qt::Key_R);
        QCOMPARE(voice.prepared, 1);
        voice.makeUnavailable(QStringLiteral("stopped answering"));
        QVERIFY(!readAloudItem(w)->isChecked());
        QVERIFY(!readAloudItem(w)->isEnabled());
        QCOMPARE(readAloudItem(w)->toolTip(), QStringLiteral("stopped answering"));
        click(startButton(w));
        answerRightly(Exercise::E2b, w);
        QVERIFY(voice.said.isEmpty());
    }

    // One switch for the program: the next window starts with it on.
    void switchIsProgramWide()
    {
        Voice voice;
        MessageLog messages;
        QWidget *w = openActive(Exercise::E1a);
        QVERIFY(w);
        chooseOption(w, Qt::Key_R);
        click(button(w, QStringLiteral("Command6"))); // go to 3
        QWidget *three = visibleWindow(QStringLiteral("k04d3"));
        QVERIFY(three);
        QVERIFY(readAloudItem(three)->isChecked());
        // Turned off there, Say again is greyed and nothing more is heard.
        three->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(three));
        chooseOption(three, Qt::Key_R);
        QVERIFY(!readAloudItem(three)->isChecked());
        QVERIFY(!sayAgainItem(three)->isEnabled());
        click(startButton(three));
        answerRightly(Exercise::E3, three);
        QVERIFY(voice.said.isEmpty());
    }

    // Closing a window silences what it said; so does turning the item off.
    void closingStopsSpeech()
    {
        Voice voice;
        MessageLog messages;
        QWidget *w = openActive(Exercise::E4);
        QVERIFY(w);
        chooseOption(w, Qt::Key_R);
        click(startButton(w));
        answerRightly(Exercise::E4, w);
        QCOMPARE(voice.said.size(), 1);
        const int before = voice.stops;
        click(button(w, QStringLiteral("Command3"))); // Close
        QCOMPARE(voice.stops, before + 1);
        QVERIFY(visibleWindow(QStringLiteral("alap")));
    }

    // The items stand right after OnTop; Ctrl+R is Say again's key and no Tab stop.
    void menuItems()
    {
        Voice voice;
        QWidget *w = openActive(Exercise::E5);
        QVERIFY(w);
        auto *menu = w->findChild<QMenu *>(QStringLiteral("mnuOptions"));
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        // The Options items of other features follow them.
        QCOMPARE(texts.mid(0, 3), (QStringList{QStringLiteral("On&Top"), QStringLiteral("&Read aloud"), QStringLiteral("&Say again")}));
        QCOMPARE(sayAgainItem(w)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QVERIFY(readAloudItem(w)->isCheckable());
        QVERIFY(!sayAgainItem(w)->isEnabled()); // until Read aloud is on
    }
};

QTEST_MAIN(TestReadAloud)
#include "test_read_aloud.moc"
