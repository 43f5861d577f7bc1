// What a screen reader is told: every control a learner can focus or click
// has a name, pictures are described, and the two picture actions have keys.
#include "platform/imagebox.h"
#include "support/drillplay.h"
#include "support/everywindow.h"
#include "support/program.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

namespace {

// A node counts as clickable by its role, or, for any other role, when it offers the press action.
// So an image box that can be pressed must also have a name.
bool clickable(QAccessibleInterface *iface)
{
    switch (iface->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::MenuItem:
    case QAccessible::Link:
        return true;
    default:
        break;
    }
    QAccessibleActionInterface *actions = iface->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Names a failing node for the test message: its objectName and class, or ? when it has no object,
// followed by the numeric role.
QString describe(QAccessibleInterface *iface)
{
    QObject *object = iface->object();
    return QStringLiteral("%1 (role %2)")
        .arg(object ? object->objectName() + QLatin1Char(' ') + QLatin1String(object->metaObject()->className())
                    : QStringLiteral("?"))
        .arg(iface->role());
}

// Totals from one walk over the accessible tree: controls with no name, pictures with no
// description, how many reachable controls are named, and how many image boxes were seen.
struct Walk {
    QStringList unnamed;
    QStringList undescribed;
    int named = 0;
    int pictures = 0;
};

// Visits the tree depth first. An invisible node is not checked itself, but its children are still
// visited, and each is checked by its own state.
void walk(QAccessibleInterface *iface, Walk &result)
{
    if (!iface || !iface->isValid())
        return;
    const QAccessible::State state = iface->state();
    if (!state.invisible) {
        // Only enabled controls a learner can reach, by focus or by a click, must be named. A name
        // of blanks only counts as missing.
        if (!state.disabled && (state.focusable || clickable(iface))) {
            if (iface->text(QAccessible::Name).trimmed().isEmpty())
                result.unnamed.append(describe(iface));
            else
                ++result.named;
        }
        // Only visible image boxes are counted, and each one needs a description.
        if (qobject_cast<ImageBox *>(iface->object())) {
            ++result.pictures;
            if (iface->text(QAccessible::Description).trimmed().isEmpty())
                result.undescribed.append(describe(iface));
        }
    }
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), result);
}

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// Each private slot is one test, and init runs before every one of them.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts from a fresh program, with no windows and an empty run log.
    void init() { resetProgram(); }

    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("pictures");
        // A window not listed here must have no image box, because value() gives 0 for it.
        const QMap<QString, int> pictures{{QStringLiteral("splash"), 2}, {QStringLiteral("about"), 2},
                                          {QStringLiteral("k04d3"), 1}};
        for (const QString &window : everyWindow())
            QTest::newRow(qPrintable(window)) << window << pictures.value(window);
    }
    void everyControlHasAName()
    {
        QFETCH(QString, window);
        QFETCH(int, pictures);
        QWidget *top = openWindow(window);
        QVERIFY(top);
        QAccessibleInterface *root = accessible(top);
        QVERIFY(root);
        // The window itself must have a name, as well as its controls.
        QVERIFY(!root->text(QAccessible::Name).trimmed().isEmpty());
        Walk result;
        walk(root, result);
        QVERIFY2(result.unnamed.isEmpty(), qPrintable(result.unnamed.join(QStringLiteral(", "))));
        QVERIFY2(result.undescribed.isEmpty(), qPrintable(result.undescribed.join(QStringLiteral(", "))));
        // Every window except that one must have at least one named control.
        QVERIFY(result.named > 0 || window == QLatin1String("hatter")); // the background has no controls
        QCOMPARE(result.pictures, pictures);
    }

    void namesAndLabels_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("label"); // the label on screen that names it, if any: a control
                                            // with a name of its own is heard by that name alone
        QTest::newRow("menu 1a") << "alap" << "AniButton1"
                                 << "Exercise 1a: put in the correct suffixes; adverbs of place, -ba, -be" << ""
                                 << "";
        QTest::newRow("menu 5") << "alap" << "AniButton4"
                                << "Exercise 5: fill in the gaps; accusative of nouns, adjectives and numerals"
                                << "" << "";
        QTest::newRow("menu panel") << "alap" << "Panel3D1" << "Choose an exercise and click the icon" << "" << "";
        QTest::newRow("notepad") << "about" << "Image2" << "More about the program"
                                 << "A notepad: shows the long About message" << "Label6";
        QTest::newRow("emblem") << "about" << "Image1" << "Emblem"
                                << "A shimmering mosaic between two lines of red lettering" << "";
        QTest::newRow("1a question") << "k04d1a" << "Text1" << "Question"
                                     << "The word to complete; change its end where the answer needs it" << "";
        QTest::newRow("1a answer") << "k04d1a" << "Text2" << "Answer, ending -ba or -be"
                                   << "The ending; Enter checks the answer" << "";
        QTest::newRow("1a log") << "k04d1a" << "Label3" << "Correct answers" << "" << "";
        QTest::newRow("2a question") << "k04d2a" << "Text1" << "Question"
                                     << "The word to complete; change its end where the answer needs it" << "";
        QTest::newRow("2b log") << "k04d2b" << "Text3" << "Correct answers" << "" << "";
        QTest::newRow("2c go to 1a") << "k04d2c" << "Command10" << "1a" << "Opens exercise 1a" << "";
        QTest::newRow("3 answer") << "k04d3" << "Text1" << "Answer"
                                  << "The sentence about the picture, for the person beside it" << "";
        QTest::newRow("4 gap 3") << "k04d4" << "Text14(2)" << "Gap 3 of 8"
                                 << "After: Kérek egy sárga inget, egy kék" << "";
        QTest::newRow("4 word box") << "k04d4" << "Text22" << "Word before gap 4"
                                    << "Change its end where the answer needs it" << "";
        QTest::newRow("4 stray box") << "k04d4" << "Text23" << "Unused box" << "Nothing reads what is typed here" << "";
        QTest::newRow("5 gap 12") << "k04d5" << "Text14(11)" << "Gap 12 of 12" << "After: Harmincnyolcas" << "";
        QTest::newRow("5 word box") << "k04d5" << "Text9" << "Word before gap 6"
                                    << "Change its end where the answer needs it" << "";
        QTest::newRow("5 char") << "k04d5" << "Command13" << "Char"
                                << "Shows or hides the keys for the Hungarian letters" << "";
    }
    void namesAndLabels()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, label);
        QWidget *top = openWindow(window);
        QWidget *widget = k04d::test::control<QWidget>(top, control);
        QAccessibleInterface *iface = accessible(widget);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // An empty description in a row skips this check, so such rows say nothing about the
        // description.
        if (!description.isEmpty())
            QCOMPARE(iface->text(QAccessible::Description), description);
        if (!label.isEmpty()) {
            // The label must be the widget's buddy and also its single Label relation. That is how
            // the screen reader knows which label belongs to the control.
            QCOMPARE(k04d::test::control<QLabel>(top, label)->buddy(), widget);
            const auto relations = iface->relations(QAccessible::Label);
            QCOMPARE(relations.size(), 1);
            QCOMPARE(relations.first().first->object(), k04d::test::control<QLabel>(top, label));
        }
    }

    void sceneDescriptionFollowsTheDraw()
    {
        // Made before the window so that any message box is caught. The test ends by checking that
        // none appeared.
        MessageLog log;
        QWidget *window = openWindow(QStringLiteral("k04d3"));
        QAccessibleInterface *picture = accessible(control<ImageBox>(window, QStringLiteral("Image1")));
        QCOMPARE(picture->text(QAccessible::Description), QStringLiteral("No picture yet."));
        // After the first draw, the description must mention BANK and end with the person. A
        // correct answer then brings a new scene whose description mentions car and ends with a
        // different person.
        click(button(window, QStringLiteral("Command1")));
        QString description = picture->text(QAccessible::Description);
        QVERIFY2(description.contains(QStringLiteral("BANK")), qPrintable(description));
        QVERIFY(description.endsWith(QStringLiteral("Person: (Kati)")));
        QLineEdit *answer = edit(window, QStringLiteral("Text1"));
        type(answer, QStringLiteral("Kati a bankba megy."));
        pressEnter(answer);
        description = picture->text(QAccessible::Description);
        QVERIFY2(description.contains(QStringLiteral("car")), qPrintable(description));
        QVERIFY(description.endsWith(QStringLiteral("Person: (én)")));
        QVERIFY(log.messages.isEmpty());
    }

    void logLabelReadsItsAnswers()
    {
        const DrillCase drill = drillCase(Exercise::E1b);
        QWidget *window = openActive(Exercise::E1b);
        QVERIFY(window);
        click(startButton(window));
        // Read before answering, while the question box still holds the question being answered.
        const QString answer = answerOf(drill.items, questionBox(window)->text());
        QVERIFY(answerCorrectly(drill, window));
        QAccessibleInterface *log = accessible(control<QLabel>(window, QStringLiteral("Label3")));
        QCOMPARE(log->text(QAccessible::Name), QStringLiteral("Correct answers"));
        // The log label describes the correct answers, each followed by "; ". After one correct
        // answer it is that answer and "; ".
        QCOMPARE(log->text(QAccessible::Description), answer + QStringLiteral("; "));
    }

    void pictureActionsHaveKeysButNoTabStop_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");
        QTest::newRow("picture hint") << "k04d3" << "Image1" << "Alt+P" << "The main words to use in the sentence are:";
        QTest::newRow("notepad") << "about" << "Image2" << "Alt+M" << "     This program is the first";
        QTest::newRow("notepad in the splash") << "splash" << "Image2" << "Alt+M" << "     This program is the first";
    }
    void pictureActionsHaveKeysButNoTabStop()
    {
        QFETCH(QString, window);
        QFETCH(QString, image);
        QFETCH(QString, key);
        QFETCH(QString, message);
        MessageLog log;
        QWidget *top = openWindow(window);
        auto *picture = control<ImageBox>(top, image);
        QCOMPARE(picture->clickKey(), QKeySequence(key));
        // The key pressed on the window must give exactly one message, and it must start with the
        // expected text.
        QTest::keySequence(top, QKeySequence(key));
        QCOMPARE(log.messages.size(), 1);
        QVERIFY2(log.last().text.startsWith(message), qPrintable(log.last().text));

        // A screen reader can press it too, and knows the key.
        QAccessibleInterface *iface = accessible(picture);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Accelerator), QKeySequence(key).toString(QKeySequence::NativeText));
        // Pressing through the accessibility interface must act as a click and give a second
        // message.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(log.messages.size(), 2);

        // Tab goes round the window without ever stopping on the picture (the
        // splash has nothing to stop on at all).
        QVERIFY(picture->focusPolicy() == Qt::NoFocus);
        QWidget *first = top->focusWidget();
        // The splash must have no focused widget, and every other window must have one.
        QCOMPARE(!first, window == QLatin1String("splash"));
        if (!first)
            return;
        QSet<QWidget *> stops;
        // Sixty Tab presses are taken as enough to go round the window. Reaching the first widget
        // again shows that the focus cycles.
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops.insert(QApplication::focusWidget());
        }
        QVERIFY(!stops.contains(picture));
        QVERIFY(stops.contains(first));
        // Tabbing round must not have set off a picture's action.
        QCOMPARE(log.messages.size(), 2);
    }

    void emblemIsAPictureNotAButton()
    {
        QWidget *about = openWindow(QStringLiteral("about"));
        QAccessibleInterface *emblem = accessible(control<ImageBox>(about, QStringLiteral("Image1")));
        // The emblem must be a plain graphic with no press action. walk still requires it to have
        // a description, because it is an image box.
        QCOMPARE(emblem->role(), QAccessible::Graphic);
        QVERIFY(!emblem->actionInterface() || emblem->actionInterface()->actionNames().isEmpty());
    }
};

// QTEST_MAIN makes the QApplication that the widgets and the focus handling in these tests need.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
