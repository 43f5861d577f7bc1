// The program in the learner's language: the translation files complete and in
// step with the code; with a pseudo-translation made from the code at build
// time, every English text a learner meets comes translated and no Hungarian
// content does; access keys stay apart in every language; the language comes
// from the learner's locale; F1 opens the handbook page in the language on screen;
// the handbook names the Options items and their keys as the program shows them.
#include "exercises/accusative/content.h"
#include "exercises/gap_texts/gaptext.h"
#include "exercises/pictures/picturecontent.h"
#include "exercises/place_adverbs/content.h"
#include "history/runlog.h"
#include "platform/filedialog.h"
#include "platform/imagebox.h"
#include "platform/panel3d.h"
#include "platform/speech.h"
#include "platform/speechdispatcher.h"
#include "shell/aboutwindow.h"
#include "shell/common.h"
#include "shell/handbook.h"
#include "shell/helpwindow.h"
#include "shell/language.h"
#include "support/drillplay.h"
#include "support/everywindow.h"
#include "support/program.h"
#include "support/sampleruns.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QXmlStreamReader>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::SpeechDispatcher::Failure)

namespace {

const QString kOpen = QStringLiteral("⟦");
const QString kClose = QStringLiteral("⟧");

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type; // "", "unfinished", "obsolete", "vanished"
};

QList<TsMessage> readTs(const QString &path)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The languages besides English; the program finds them among its compiled files.
QStringList translatedLanguages()
{
    QStringList languages = availableLanguages();
    languages.removeAll(QStringLiteral("en"));
    if (languages.isEmpty())
        qFatal("No translation is built into the program");
    return languages;
}

QString tsPath(const QString &language)
{
    return QStringLiteral(K04D_TS_DIR "/kvatoli04_%1.ts").arg(language);
}

QSet<QString> keysOf(const QList<TsMessage> &messages)
{
    QSet<QString> keys;
    for (const TsMessage &message : messages)
        keys.insert(message.context + QLatin1Char('|') + message.source);
    return keys;
}

QString translationIn(const QString &language, const char *context, const char *source)
{
    for (const TsMessage &message : readTs(tsPath(language)))
        if (message.context == QLatin1String(context) && message.source == QString::fromUtf8(source))
            return message.translation;
    return QString();
}

QStringList placeholders(const QString &text)
{
    QStringList found;
    static const QRegularExpression pattern(QStringLiteral("%\\d"));
    for (const auto &match : pattern.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

QStringList words(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("[A-Za-z]{3,}"));
    QStringList found;
    for (const auto &match : pattern.globalMatch(text))
        found.append(match.captured().toLower());
    return found;
}

// The Hungarian content of the program, from its own tables: no English word among them.
QStringList hungarianContent()
{
    QStringList texts{Common::Title};
    for (auto items : {place_adverbs::kIntoItems, place_adverbs::kOntoItems, accusative::kNounItems,
                       accusative::kNumeralItems, accusative::kAdjectiveItems})
        for (const DrillItem &item : items)
            texts << QString::fromUtf8(item.question) << QString::fromUtf8(item.answer);
    for (int i = 0; i < PictureContent::kSceneCount; ++i)
        texts << QString::fromUtf8(PictureContent::Verbs[i]) << QString::fromUtf8(PictureContent::Places[i]);
    for (int i = 0; i < PictureContent::kItemCount; ++i)
        texts << QString::fromUtf8(PictureContent::Sentences[i])
              << QString::fromUtf8(PictureContent::SentencesWithPronoun[i])
              << QString::fromUtf8(PictureContent::Items[i].person);
    for (const GapTextContent *content : {&exercise4Content(), &exercise5Content()}) {
        for (const ControlSpec &line : content->design)
            if (line.kind == Kind::Edit)
                texts << QString::fromUtf8(line.caption);
        for (const GapSpec &gap : content->gaps)
            texts << QString::fromUtf8(gap.solution) << QString::fromUtf8(gap.other ? gap.other : "");
    }
    texts.removeAll(QString());
    return texts;
}

// Words of the English texts the code marks for translation that are no
// Hungarian word of the content: seen outside the markers, a text was missed.
QSet<QString> englishWords()
{
    QSet<QString> english;
    for (const TsMessage &message : readTs(QStringLiteral(K04D_PSEUDO_SOURCES)))
        for (const QString &word : words(message.source))
            english.insert(word);
    QString content = hungarianContent().join(QLatin1Char(' '));
    // Names in the English texts: the program's, the book's and the lesson's; and the name of
    // a file format, which the class view's file names end in (anna.csv) in every language.
    content += QStringLiteral(" Kvatoli KVATOLI Lomberi lecke csv");
    for (const QString &word : words(content))
        english.remove(word);
    return english;
}

// The last thing a window said to the screen reader beyond its controls' names
// (a verdict, the next question, the report of Ctrl+L).
QString lastSaid(QWidget *window)
{
    auto *notice = window->findChild<QWidget *>(QStringLiteral("screenReaderNotice"));
    QAccessibleInterface *spoken = notice ? QAccessible::queryAccessibleInterface(notice) : nullptr;
    return spoken ? spoken->text(QAccessible::Name) : QString();
}

// Every text of a window a learner can see or a screen reader can say.
QStringList textsOf(QWidget *window)
{
    QStringList texts{window->windowTitle(), lastSaid(window)};
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // A handbook page is named by its own title, which the page's language gives.
        auto *browser = qobject_cast<QTextBrowser *>(control);
        if (!browser || control->accessibleName() != browser->documentTitle().simplified())
            texts << control->accessibleName();
        texts << control->accessibleDescription();
        if (!control->isVisibleTo(window))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            texts << button->text();
        else if (auto *label = qobject_cast<QLabel *>(control))
            texts << label->text();
        else if (auto *panel = qobject_cast<Panel3D *>(control))
            texts << panel->caption();
    }
    // Tables: their column titles and the cells of the first rows.
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        for (int column = 0; model && column < model->columnCount(); ++column) {
            texts << model->headerData(column, Qt::Horizontal).toString();
            for (int row = 0; row < qMin(model->rowCount(), 20); ++row)
                texts << model->index(row, column).data().toString();
        }
    }
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        for (QAction *menu : main->menuBar()->actions()) {
            texts << menu->text();
            if (menu->menu())
                for (QAction *item : menu->menu()->actions())
                    texts << item->text() << item->toolTip();
        }
    }
    texts.removeAll(QString());
    return texts;
}

QString outsideMarkers(QString text)
{
    // Innermost first: a translated text may hold another (an argument).
    static const QRegularExpression marked(QStringLiteral("⟦[^⟦⟧]*⟧"));
    while (text.contains(marked))
        text.remove(marked);
    return text;
}

// The texts of the boxes: Hungarian content, never translated.
QStringList boxTexts(QWidget *window)
{
    QStringList texts;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        texts << box->text();
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
        texts << box->toPlainText();
    return texts;
}

// What a learner does in a window to see its messages.
void provokeMessages(QWidget *window)
{
    auto *main = qobject_cast<QMainWindow *>(window);
    if (main) {
        for (QAction *menu : main->menuBar()->actions())
            if (menu->menu())
                for (QAction *item : menu->menu()->actions())
                    if (item->objectName().compare(QLatin1String("mnuHow"), Qt::CaseInsensitive) == 0)
                        item->trigger();
    }
    if (auto *notepad = window->findChild<ImageBox *>(QStringLiteral("Image2")); notepad && window->objectName() == QLatin1String("sobre"))
        click(notepad);
    if (window->objectName() == QLatin1String("results")) {
        // Runs of every kind and variant, with missed items; the question of
        // Forget all (answered No) and what Copy says.
        addSampleRuns();
        auto *runs = control<QAbstractItemView>(window, QStringLiteral("runs"));
        runs->selectionModel()->select(runs->model()->index(3, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        click(button(window, QStringLiteral("forget")));
        click(button(window, QStringLiteral("copy")));
        QCoreApplication::processEvents(); // the summary follows the runs from the event loop
        QApplication::clipboard()->clear();
    }
    if (window->objectName() == QLatin1String("class")) {
        // The summary exported where nothing can be written: the box that says so.
        setSaveFileChooser([](const QString &, const QString &) { return QStringLiteral("/no/such/folder/x.csv"); });
        click(button(window, QStringLiteral("exportSummary")));
        setSaveFileChooser(nullptr);
    }
    if (!window->objectName().startsWith(QLatin1String("k04d")))
        return;
    click(button(window, QStringLiteral("Command1"))); // Start
    if (auto *answer = window->findChild<QLineEdit *>(QStringLiteral("Text2")); answer && answer->isEnabled()) {
        answer->setFocus();
        type(answer, QStringLiteral("qq"));
        pressEnter(answer);
        QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(answer, Qt::Key_Delete);
    }
    if (auto *picture = window->findChild<ImageBox *>(QStringLiteral("Image1")))
        click(picture);
    // Solution: Command15 in the drills, Command14 in 3, 4 and 5 (in the drills that is Plus).
    auto *solution = window->findChild<QAbstractButton *>(QStringLiteral("Command15"));
    if (!solution)
        solution = window->findChild<QAbstractButton *>(QStringLiteral("Command14"));
    if (solution && solution->isEnabled())
        click(solution);
    // A drill played to its end says so, and Start turns into Restart.
    const QStringList drills{"k04d1a", "k04d1b", "k04d2a", "k04d2b", "k04d2c"};
    if (const qsizetype drill = drills.indexOf(window->objectName()); drill >= 0)
        playToTheEnd(drillCase(static_cast<Exercise>(drill)), window);
    // Ctrl+L: what the screen reader says of the log and the count.
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_L, Qt::ControlModifier);
}

// The access keys of a window's buttons and menus, by control; a menu's items
// are named "menu/item", since their keys only have to differ within their menu.
QHash<QString, QChar> accessKeys(QWidget *window)
{
    QHash<QString, QChar> keys;
    const auto keyOf = [](const QString &text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toUpper() : QChar();
    };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (!button->objectName().isEmpty() && !keyOf(button->text()).isNull())
            keys.insert(button->objectName(), keyOf(button->text()));
    if (auto *main = qobject_cast<QMainWindow *>(window))
        for (QAction *menu : main->menuBar()->actions())
            if (menu->menu()) {
                if (!keyOf(menu->text()).isNull())
                    keys.insert(menu->menu()->objectName(), keyOf(menu->text()));
                for (QAction *item : menu->menu()->actions())
                    if (!item->objectName().isEmpty() && !keyOf(item->text()).isNull())
                        keys.insert(menu->menu()->objectName() + QLatin1Char('/') + item->objectName(),
                                    keyOf(item->text()));
            }
    return keys;
}

// "mnuOptions" for an item of the Options menu, "" for a button or a menu title.
QString scopeOf(const QString &control)
{
    return control.section(QLatin1Char('/'), 0, -2);
}

// A voice that is missing, with the reason the program's voice gives, in the
// language on screen; the windows go while it is still in place.
struct MissingVoice : RecordingSpeech {
    explicit MissingVoice(SpeechDispatcher::Failure failure)
    {
        makeUnavailable(SpeechDispatcher::reasonText(failure));
        useSpeech(this);
    }
    ~MissingVoice() override
    {
        resetProgram();
        useSpeech(nullptr);
    }
};

QString withoutAccessKey(QString caption)
{
    return caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

QString handbookText(const QString &page)
{
    QTextDocument document;
    document.setHtml(handbookPage(page));
    return document.toPlainText().simplified();
}

QString pageTitle(const QString &file)
{
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly))
        return QString();
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
    return title.match(QString::fromUtf8(page.readAll())).captured(1);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        resetProgram();
        RunLog::instance().clear();
        useLanguage(QLocale(QLocale::English));
    }

    void filesCompleteAndInStep_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void filesCompleteAndInStep()
    {
        QFETCH(QString, language);
        const QList<TsMessage> messages = readTs(tsPath(language));
        for (const TsMessage &message : messages) {
            const QString where = message.context + QStringLiteral(": ") + message.source;
            QVERIFY2(message.type.isEmpty(), qPrintable(message.type + QStringLiteral(" — ") + where));
            QVERIFY2(!message.translation.isEmpty(), qPrintable(where));
            QCOMPARE(placeholders(message.translation), placeholders(message.source));
            QCOMPARE(message.translation.contains(QLatin1Char('&')), message.source.contains(QLatin1Char('&')));
        }
        const QSet<QString> inCode = keysOf(readTs(QStringLiteral(K04D_PSEUDO_SOURCES)));
        QVERIFY(!inCode.isEmpty());
        QCOMPARE(keysOf(messages), inCode);
    }

    void englishHasNoTranslations()
    {
        QCOMPARE(readTs(tsPath(QStringLiteral("en"))).size(), 0);
    }

    void hungarianContentNeverMarked()
    {
        Common::InitMessages();
        const QList<TsMessage> marked = readTs(QStringLiteral(K04D_PSEUDO_SOURCES));
        for (const QString &content : hungarianContent())
            for (const TsMessage &message : marked)
                QVERIFY2(message.source != content, qPrintable(content));
    }

    void everyTextOnScreenTranslated_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &row : everyWindow())
            QTest::newRow(qPrintable(row)) << row;
    }

    void everyTextOnScreenTranslated()
    {
        QFETCH(QString, window);
        Common::InitMessages();
        const QSet<QString> english = englishWords();
        QVERIFY(english.contains(QStringLiteral("click")));
        QVERIFY(useTranslationFile(QStringLiteral(K04D_PSEUDO_QM)));
        // Without a Hungarian voice the Options items are greyed with the reason in their tooltip.
        MissingVoice voice(SpeechDispatcher::Failure::NoHungarianVoice);
        MessageLog log;
        QWidget *shown = openWindow(window);
        QVERIFY(shown);
        provokeMessages(shown);
        QStringList texts = textsOf(shown);
        if (auto *readAloud = shown->findChild<QAction *>(QStringLiteral("mnuReadAloud"))) {
            QVERIFY(!readAloud->isEnabled());
            QVERIFY2(readAloud->toolTip().startsWith(kOpen), qPrintable(readAloud->toolTip()));
        }
        // The walk reached the end of a drill's run: Start reads Restart.
        if (shown->findChild<QPlainTextEdit *>(QStringLiteral("Text3")) || window == QLatin1String("k04d1a")
            || window == QLatin1String("k04d1b"))
            QVERIFY2(button(shown, QStringLiteral("Command1"))->text().contains(QLatin1String("Restart")),
                     qPrintable(button(shown, QStringLiteral("Command1"))->text()));
        for (const MessageRecord &message : log.messages)
            texts << message.text << message.title;
        QVERIFY(!texts.isEmpty());
        for (const QString &text : texts) {
            QStringList missed;
            for (const QString &word : words(outsideMarkers(text)))
                if (english.contains(word))
                    missed << word;
            QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("untranslated: \"%1\" in \"%2\"")
                                                      .arg(missed.join(QLatin1Char(' ')), text)));
        }
        // The boxes and the window caption hold Hungarian content.
        for (const QString &text : boxTexts(shown))
            QVERIFY2(!text.contains(kOpen), qPrintable(text));
        if (shown->objectName() == QLatin1String("alap") || shown->objectName().startsWith(QLatin1String("k04d")))
            QVERIFY2(!shown->windowTitle().contains(kOpen), qPrintable(shown->windowTitle()));
    }

    void hungarianCaptionsStay_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::newRow("1a: -ba -be") << "k04d1a" << "Label1";
        QTest::newRow("1b: -ra -re") << "k04d1b" << "Label1";
        QTest::newRow("2a: Mit?") << "k04d2a" << "Label5";
        QTest::newRow("2b: Hányat?") << "k04d2b" << "Label5";
        QTest::newRow("2c: Milyet?") << "k04d2c" << "Label5";
        QTest::newRow("2b: endings") << "k04d2b" << "Label1";
        QTest::newRow("3: hint line") << "k04d3" << "Label6";
        QTest::newRow("4: hint line") << "k04d4" << "Label3";
        QTest::newRow("about: the name") << "about" << "SSPanel2";
    }

    void hungarianCaptionsStay()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        const auto captionOf = [&name](QWidget *shown) {
            QWidget *caption = control<QWidget>(shown, name);
            if (auto *label = qobject_cast<QLabel *>(caption))
                return label->text();
            return qobject_cast<Panel3D *>(caption) ? qobject_cast<Panel3D *>(caption)->caption() : QString();
        };
        const QString english = captionOf(openWindow(window));
        QVERIFY(!english.isEmpty());
        resetProgram();
        QVERIFY(useTranslationFile(QStringLiteral(K04D_PSEUDO_QM)));
        QCOMPARE(captionOf(openWindow(window)), english);
    }

    void accessKeysApart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const QString &language : translatedLanguages())
            for (const QString &row : everyWindow())
                if (row != QLatin1String("hatter") && row != QLatin1String("splash"))
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language, row))) << language << row;
    }

    void accessKeysApart()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        const QHash<QString, QChar> english = accessKeys(openWindow(window));
        resetProgram();
        useLanguage(QLocale(language));
        QCoreApplication::processEvents(); // Qt's own texts follow from the event loop
        QCOMPARE(currentLanguage(), language);
        const QHash<QString, QChar> translated = accessKeys(openWindow(window));
        QCOMPARE(QSet<QString>(translated.keyBegin(), translated.keyEnd()),
                 QSet<QString>(english.keyBegin(), english.keyEnd()));
        // Where two controls of the window, or two items of a menu, have different
        // keys in English, they keep different keys.
        for (auto a = english.cbegin(); a != english.cend(); ++a)
            for (auto b = english.cbegin(); b != english.cend(); ++b)
                if (a.key() < b.key() && scopeOf(a.key()) == scopeOf(b.key()) && a.value() != b.value())
                    QVERIFY2(translated[a.key()] != translated[b.key()],
                             qPrintable(QStringLiteral("%1 and %2 share %3").arg(a.key(), b.key(), translated[a.key()])));
    }

    void languageFromLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de_DE" << "de";
        QTest::newRow("Austrian German") << "de_AT" << "de";
        QTest::newRow("Hungarian") << "hu_HU" << "hu";
        QTest::newRow("English") << "en_GB" << "en";
        QTest::newRow("French: no translation, English") << "fr_FR" << "en";
    }

    void languageFromLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        useLanguage(QLocale(locale));
        QCoreApplication::processEvents(); // Qt's own texts follow from the event loop
        QCOMPARE(currentLanguage(), language);
        QWidget *window = openExercise(Exercise::E1a);
        QVERIFY(window);
        const QString close = language == QLatin1String("en") ? QStringLiteral("Clos&e")
                                                              : translationIn(language, "ExerciseWindow", "Clos&e");
        QCOMPARE(button(window, QStringLiteral("Command3"))->text(), close);
        // The Hungarian exercise text never changes.
        QCOMPARE(window->windowTitle(), QStringLiteral("  Kvatoli!  ---  4. lecke: 1/a"));
    }

    void f1OpensHandbookInLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const QString &language : availableLanguages())
            for (const QString &window : everyWindow())
                if (window != QLatin1String("splash") && window != QLatin1String("help"))
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language, window))) << language << window;
    }

    void f1OpensHandbookInLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        useLanguage(QLocale(language));
        QCoreApplication::processEvents(); // Qt's own texts follow from the event loop
        QWidget *shown = openWindow(window);
        QVERIFY(shown);
        QTest::keyClick(shown, Qt::Key_F1);
        HelpWindow *help = helpWindow();
        QVERIFY(help && help->isVisible());
        const QString page = handbookPageFor(window == QLatin1String("about") ? QStringLiteral("sobre") : window);
        QCOMPARE(help->currentPage(), page);
        // Every window's page is translated: no falling back to English.
        const QString expected = language == QLatin1String("en")
                                     ? QStringLiteral(":/resources/help/") + page
                                     : QStringLiteral(":/resources/help/%1/%2").arg(language, page);
        QCOMPARE(handbookFile(page, language), expected);
        auto *browser = control<QTextBrowser>(help, QStringLiteral("handbook"));
        QCOMPARE(browser->documentTitle(), pageTitle(expected));
        // A screen reader names the page by that title.
        QCOMPARE(browser->accessibleName(), pageTitle(expected).simplified());
        QCOMPARE(help->windowTitle(),
                 language == QLatin1String("en") ? QStringLiteral("Kvatoli 04: handbook")
                                                 : translationIn(language, "HelpWindow", "Kvatoli 04: handbook"));
    }

    // Each English handbook page has its translation, with the same key tables,
    // which the program fills in as in English.
    void handbookPagesTranslatedWithTheirKeyTables_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        const QStringList pages = QDir(QStringLiteral(":/resources/help")).entryList({QStringLiteral("*.html")});
        QVERIFY(pages.size() > 10);
        for (const QString &language : translatedLanguages())
            for (const QString &page : pages)
                QTest::newRow(qPrintable(language + QLatin1Char(' ') + page)) << language << page;
    }

    void handbookPagesTranslatedWithTheirKeyTables()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        const QString translated = QStringLiteral(":/resources/help/%1/%2").arg(language, page);
        QCOMPARE(handbookFile(page, language), translated);
        static const QRegularExpression keyTable(QStringLiteral("<!--keys:[a-z0-9]+-->"));
        auto tablesIn = [](const QString &file) {
            QFile html(file);
            if (!html.open(QIODevice::ReadOnly))
                return QStringList{QStringLiteral("unreadable")};
            QStringList found;
            for (const auto &match : keyTable.globalMatch(QString::fromUtf8(html.readAll())))
                found.append(match.captured());
            return found;
        };
        QCOMPARE(tablesIn(translated), tablesIn(QStringLiteral(":/resources/help/") + page));
        const int englishTables = handbookPage(page).count(QStringLiteral("<table"));
        useLanguage(QLocale(language));
        QCoreApplication::processEvents(); // Qt's own texts follow from the event loop
        const QString shown = handbookPage(page);
        QVERIFY(!shown.contains(keyTable));
        QCOMPARE(shown.count(QStringLiteral("<table")), englishTables);
    }

    // What a blind learner hears comes in the language on screen, with the
    // Hungarian words in it unchanged.
    void screenReaderHearsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("action"); // "" (on opening), "Start" or "Ctrl+L"
        QTest::addColumn<QString>("heard");
        for (const QString &language : translatedLanguages()) {
            const QString row = language + QLatin1Char(' ');
            const auto in = [&language](const char *context, const char *source) {
                return translationIn(language, context, source);
            };
            QTest::newRow(qPrintable(row + "1a: the answer box's name"))
                << language << "k04d1a" << ""
                << in("DrillWindow", "Answer, ending %1").arg(in("ScreenReader", "%1 or %2").arg("-ba", "-be"));
            QTest::newRow(qPrintable(row + "1a: Start, the word to complete"))
                << language << "k04d1a" << "Start" << in("DrillWindow", "Word to complete: %1");
            QTest::newRow(qPrintable(row + "1b: Ctrl+L"))
                << language << "k04d1b" << "Ctrl+L" << in("DrillWindow", "0 of %1 answered correctly.").arg(12);
            QTest::newRow(qPrintable(row + "3: Ctrl+L"))
                << language << "k04d3" << "Ctrl+L" << in("Exercise3", "No right answers yet in this run.");
            QTest::newRow(qPrintable(row + "5: Ctrl+L"))
                << language << "k04d5" << "Ctrl+L" << in("GapTextWindow", "%1 of %2 gaps closed.").arg(0).arg(12);
        }
    }

    void screenReaderHearsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, action);
        QFETCH(QString, heard);
        QVERIFY(!heard.isEmpty());
        useLanguage(QLocale(language));
        QCoreApplication::processEvents(); // Qt's own texts follow from the event loop
        QWidget *shown = openWindow(window);
        QVERIFY(shown);
        if (action.isEmpty()) {
            QCOMPARE(answerBox(shown)->accessibleName(), heard);
        } else if (action == QLatin1String("Start")) {
            click(button(shown, QStringLiteral("Command1")));
            const QString word = questionBox(shown)->text();
            QVERIFY(!word.isEmpty());
            // Heard with the answer box, where Start puts the focus.
            QCOMPARE(answerBox(shown)->accessibleDescription(), heard.arg(word));
        } else {
            QWidget *start = button(shown, QStringLiteral("Command1"));
            start->setFocus();
            QTest::keyClick(start, Qt::Key_L, Qt::ControlModifier);
            QCOMPARE(lastSaid(shown), heard);
        }
    }

    // Every reason for a missing voice is shown translated in the items' tooltip.
    void missingVoiceReasonsTranslated_data()
    {
        QTest::addColumn<SpeechDispatcher::Failure>("failure");
        QTest::newRow("no speech service") << SpeechDispatcher::Failure::NoService;
        QTest::newRow("service not started") << SpeechDispatcher::Failure::NotStarted;
        QTest::newRow("no Hungarian voice") << SpeechDispatcher::Failure::NoHungarianVoice;
        QTest::newRow("service did not answer") << SpeechDispatcher::Failure::NoAnswer;
        QTest::newRow("service stopped answering") << SpeechDispatcher::Failure::StoppedAnswering;
    }

    void missingVoiceReasonsTranslated()
    {
        QFETCH(SpeechDispatcher::Failure, failure);
        QVERIFY(useTranslationFile(QStringLiteral(K04D_PSEUDO_QM)));
        MissingVoice voice(failure);
        QWidget *window = openExercise(Exercise::E4);
        QVERIFY(window);
        for (const char *item : {"mnuReadAloud", "mnuSayAgain"}) {
            const QString tip = control<QAction>(window, QString::fromLatin1(item))->toolTip();
            QVERIFY2(tip.startsWith(kOpen) && tip.endsWith(kClose) && outsideMarkers(tip).isEmpty(), qPrintable(tip));
            // The Debian package names stay as they are.
            QVERIFY2(tip.contains(QLatin1String("speech-dispatcher-espeak-ng"))
                         || failure == SpeechDispatcher::Failure::StoppedAnswering,
                     qPrintable(tip));
        }
    }

    // The handbook names Read aloud, Say again, Results, Text size and Colours, their menu and their
    // keys as the program in the same language shows them.
    void handbookNamesTheReadAloudItems_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("withAccessKey");
        QTest::addColumn<bool>("withShortcut");
        struct Mention {
            const char *page;
            const char *item;
            bool named, withAccessKey, withShortcut;
        };
        const Mention mentions[] = {
            {"listening.html", "mnuReadAloud", true, true, false},
            {"listening.html", "mnuSayAgain", true, false, true},
            {"buttons.html", "mnuReadAloud", true, false, false},
            {"buttons.html", "mnuSayAgain", true, false, true},
            {"keyboard.html", "mnuReadAloud", false, true, false},
            {"keyboard.html", "mnuSayAgain", false, false, true},
            {"index.html", "mnuSayAgain", false, false, true},
            {"results.html", "mnuResults", true, true, false},
            {"buttons.html", "mnuResults", true, false, false},
            {"keyboard.html", "mnuResults", true, true, false},
            {"menu.html", "mnuResults", true, true, false},
            {"seeing.html", "mnuTextSize", true, true, false},
            {"keyboard.html", "mnuTextSize", true, true, false},
            {"seeing.html", "mnuColours", true, true, false},
            {"keyboard.html", "mnuColours", true, true, false},
        };
        for (const QString &language : availableLanguages())
            for (const Mention &mention : mentions)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(language, QLatin1String(mention.page),
                                                                        QLatin1String(mention.item))))
                    << language << QString::fromLatin1(mention.page) << QString::fromLatin1(mention.item)
                    << mention.named << mention.withAccessKey << mention.withShortcut;
    }

    void handbookNamesTheReadAloudItems()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QFETCH(QString, item);
        QFETCH(bool, named);
        QFETCH(bool, withAccessKey);
        QFETCH(bool, withShortcut);
        useLanguage(QLocale(language));
        QCoreApplication::processEvents(); // Qt's own texts follow from the event loop
        QWidget *window = openExercise(Exercise::E1a);
        QVERIFY(window);
        auto *options = control<QMenu>(window, QStringLiteral("mnuOptions"));
        QAction *action = control<QAction>(window, item);
        const QString text = handbookText(page);
        QVERIFY(!text.isEmpty());
        if (named) {
            const QString name = withoutAccessKey(options->title()) + QStringLiteral(", ") + withoutAccessKey(action->text());
            QVERIFY2(text.contains(name), qPrintable(name));
        }
        if (withAccessKey) {
            const auto keyOf = [](const QString &caption) {
                return caption.at(caption.indexOf(QLatin1Char('&')) + 1).toUpper();
            };
            const QString keys = QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(keyOf(options->title()).unicode())))
                                     .toString(QKeySequence::NativeText)
                                 + QStringLiteral(", ") + keyOf(action->text());
            QVERIFY2(text.contains(keys), qPrintable(keys));
        }
        if (withShortcut) {
            const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
            QVERIFY(!shortcut.isEmpty());
            QVERIFY2(text.contains(shortcut), qPrintable(shortcut));
        }
    }

    // The About page quotes the message a copy without an address shows, in its language.
    void aboutPageQuotesTheNoAddressLine_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void aboutPageQuotesTheNoAddressLine()
    {
        QFETCH(QString, language);
        const QString line = translationIn(language, "AboutWindow",
                                           "This copy has no address: please write to the place where you got "
                                           "the program.");
        QVERIFY(!line.isEmpty());
        useLanguage(QLocale(language));
        QCoreApplication::processEvents(); // Qt's own texts follow from the event loop
        QTextDocument page;
        page.setHtml(handbookPage(QStringLiteral("about.html")));
        const QString text = page.toPlainText().simplified();
        QVERIFY2(text.contains(line), qPrintable(text));
        QVERIFY2(AboutWindow::longAboutText(QString()).contains(line), qPrintable(line));
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
