// Typing Hungarian letters on an English keyboard, and the caret rule.
#include "shell/boxbehaviour.h"
#include "shell/translatekey.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

using namespace k04d;

// Checks that keys typed on an English keyboard come out as Hungarian letters, first one character
// at a time through TranslateKey and then through translateKeysIn installed on a real QLineEdit
// with one of three tables. The typing slots are data driven: each row gives the characters sent
// and the text the box must end with. Further slots send raw key events and input-method commits
// to show the table follows the character a key types, not its place. The last two contrast a box
// given caretToEndOnFocus with a plain box when Tab brings focus in.
class TestKeyEntry : public QObject
{
    Q_OBJECT

    static void addTypingColumns()
    {
        // Shared by two data slots, so a row's values must be streamed in the order the columns
        // were added.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
    }

private slots:
    void translateKey_data()
    {
        addTypingColumns();
        // Both strings pair up by index: the first nine keys give lower-case letters, the next
        // nine the same letters as capitals, so each string must stay 18 characters long to match
        // the loop bound.
        const char16_t *keys = u"';`\\[-0]=\":~|{_)}+";
        const char16_t *letters = u"áéíűőüöúóÁÉÍŰŐÜÖÚÓ";
        for (int i = 0; i < 18; ++i)
            QTest::newRow(qPrintable(QString(QChar(keys[i])))) << QString(QChar(keys[i])) << QString(QChar(letters[i]));
        QTest::newRow("digits 1 to 9 pass") << "123456789" << "123456789";
        QTest::newRow("letters and blanks pass") << "a Gellerthegy" << "a Gellerthegy";
        QTest::newRow("slash passes") << "/" << "/";
        // Each ' becomes á, so a whole word is spelt with two translated keys among letters that
        // pass unchanged.
        QTest::newRow("a word") << "sz'llod'ba" << "szállodába";
    }
    void translateKey()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QString result;
        for (QChar c : typed) {
            char16_t code = c.unicode();
            // The result is read back from code, so the test depends on TranslateKey changing its
            // argument in place.
            TranslateKey(code);
            result += QChar(code);
        }
        QCOMPARE(result, shown);
    }

    void typingInABox_data()
    {
        QTest::addColumn<QString>("table");
        // The table column is added first, so each row below streams the table name before typed
        // and shown.
        addTypingColumns();
        QTest::newRow("common: ' and \"") << "common" << "'\"" << "áÁ";
        QTest::newRow("common: = and +") << "common" << "=+" << "óÓ";
        QTest::newRow("common: 0 and )") << "common" << "0)" << "öÖ";
        QTest::newRow("common: hyphen") << "common" << "-" << "ü";
        QTest::newRow("common: colon") << "common" << ":" << "É";
        QTest::newRow("short: = gives ű") << "short" << "=" << "ű";
        QTest::newRow("short: 0 stays") << "short" << "0" << "0";
        QTest::newRow("short: [ gives ö") << "short" << "[" << "ö";
        QTest::newRow("short: - gives ő") << "short" << "-" << "ő";
        QTest::newRow("short: / gives ú") << "short" << "/" << "ú";
        QTest::newRow("short: colon stays") << "short" << ":" << ":";
        // Shift with = and 0 gives + and ), which the short table leaves alone, so it has no
        // capitals.
        QTest::newRow("short: no capitals") << "short" << "\"+" << "\"+";
        QTest::newRow("noun question: colon gives É") << "noun" << ":" << "É";
        QTest::newRow("noun question: \\ gives ó") << "noun" << "\\" << "ó";
    }
    void typingInABox()
    {
        QFETCH(QString, table);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit box;
        // Any name other than common or short picks the noun question table.
        translateKeysIn(&box, table == "common" ? kTranslateKeyTable
                              : table == "short" ? kShortKeyTable
                                                 : kNounQuestionKeyTable);
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.text(), shown);
    }

    // What counts is the character a key types, not its place: a German or a
    // Hungarian keyboard reaches the table through its own characters, and the
    // letters it has of its own go in unchanged, also when composed with an
    // accent key.
    void otherKeyboards_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("composed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German Shift+# types ' for á") << "'" << int(Qt::ShiftModifier) << false << "á";
        QTest::newRow("German Shift+2 types \" for Á") << "\"" << int(Qt::ShiftModifier) << false << "Á";
        QTest::newRow("German AltGr+8 types [ for ő") << "[" << int(Qt::GroupSwitchModifier) << false << "ő";
        QTest::newRow("German + key types + for Ó") << "+" << int(Qt::NoModifier) << false << "Ó";
        QTest::newRow("German ö and Ü keys") << "öÜ" << int(Qt::NoModifier) << false << "öÜ";
        QTest::newRow("German accent key, then a") << "á" << int(Qt::NoModifier) << true << "á";
        QTest::newRow("German accent key, then Shift+e") << "É" << int(Qt::NoModifier) << true << "É";
        QTest::newRow("Hungarian letter keys") << "áéíóöőúüű" << int(Qt::NoModifier) << false << "áéíóöőúüű";
        QTest::newRow("Hungarian capitals") << "ŐŰÍ" << int(Qt::ShiftModifier) << false << "ŐŰÍ";
        QTest::newRow("Hungarian 0 key still gives ö") << "0" << int(Qt::NoModifier) << false << "ö";
    }
    void otherKeyboards()
    {
        QFETCH(QString, typed);
        QFETCH(int, modifiers);
        QFETCH(bool, composed);
        QFETCH(QString, shown);
        QLineEdit box;
        translateKeysIn(&box, kTranslateKeyTable);
        // A commit string carries no key press, so the expected text shows composed letters are
        // inserted unchanged.
        if (composed) {
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QCoreApplication::sendEvent(&box, &commit);
        } else {
            // The key code is the upper-case form of the character while the event text is the
            // character itself, so only the text can decide the translation.
            for (QChar c : typed)
                QTest::sendKeyEvent(QTest::Click, &box, Qt::Key(c.toUpper().unicode()), QString(c),
                                    Qt::KeyboardModifiers(modifiers));
        }
        QCOMPARE(box.text(), shown);
    }

    void controlKeysAreNotTranslated()
    {
        QLineEdit box;
        translateKeysIn(&box, kTranslateKeyTable);
        QTest::keyClicks(&box, "ab");
        // Backspace removes the b and is not translated; the ' that follows still becomes á,
        // giving "aá".
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, "'");
        QCOMPARE(box.text(), QStringLiteral("aá"));
    }

    void tabIntoACaretBoxPutsTheCaretAtTheEnd()
    {
        QWidget window;
        auto *first = new QLineEdit(&window);
        auto *box = new QLineEdit(QStringLiteral("barna"), &window);
        box->move(0, 40);
        translateKeysIn(box, kTranslateKeyTable);
        caretToEndOnFocus(box);
        window.show();
        window.activateWindow();
        // Tab only moves focus inside an active window, so the test waits for activation before
        // pressing it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), QString());
        // Five is the length of "barna": no selection and the caret at the end, so Backspace
        // removes only the last a and the ' adds á, giving "barná".
        QCOMPARE(box->cursorPosition(), 5);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, "'");
        QCOMPARE(box->text(), QStringLiteral("barná"));
    }

    void aBoxWithoutTheRuleSelectsAllOnTab()
    {
        QWidget window;
        auto *first = new QLineEdit(&window);
        auto *box = new QLineEdit(QStringLiteral("barna"), &window);
        box->move(0, 40);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        // Without caretToEndOnFocus a QLineEdit reached by Tab selects its whole text, which the
        // next key would replace.
        QCOMPARE(box->selectedText(), QStringLiteral("barna"));
    }
};

QTEST_MAIN(TestKeyEntry)
#include "test_key_entry.moc"
