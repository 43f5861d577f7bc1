// The handbook's page "Why this ending?" in every language: a page of the
// language's own, reached from the contents, from every exercise's page and
// from the Results page, and every link of every page in every language
// leads to a page and a place that are there. Its examples in bold are the
// lesson's own forms, spelt as the exercises have them, and each one listed
// under a rule is a form the program makes by that rule.
#include "grammar/rule.h"
#include "shell/handbook.h"
#include "shell/helpwindow.h"
#include "shell/language.h"
#include "support/grammaritems.h"
#include "support/program.h"

#include <QDir>
#include <QMultiHash>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

using namespace k04d;
using namespace k04d::test;
using grammar::RuleKind;

namespace {

const QString kPage = QStringLiteral("endings.html");

// The pages that link to it, and where on it they lead.
const QList<std::pair<QString, QString>> kLinksIn{
    {"ex1a.html", "harmony"},   {"ex1b.html", "harmony"},  {"ex2a.html", "accusative"},
    {"ex2b.html", "numbers"},   {"ex2c.html", "numbers"},  {"ex3.html", "questions"},
    {"ex4.html", "numbers"},    {"ex5.html", ""},          {"index.html", ""},
    {"results.html", ""},
};

// The items of the page that state one rule, by their place names, and the
// kinds of rule whose forms they may give as examples.
const QList<std::pair<QString, QList<RuleKind>>> kRuleItems{
    {"harmony-rule", {RuleKind::Harmony, RuleKind::Lengthening}},
    {"lengthening-rule", {RuleKind::Lengthening}},
    {"after-vowel", {RuleKind::AfterVowel}},
    {"after-consonant", {RuleKind::AfterConsonant}},
    {"linking-vowel", {RuleKind::LinkingVowel}},
    {"linking-vowel-learnt", {RuleKind::LinkingVowelLearnt}},
    {"lowering", {RuleKind::Lowering}},
    {"stem-change", {RuleKind::StemChange}},
    {"tens", {RuleKind::Tens}},
    {"adjectives-in-s", {RuleKind::AdjectiveInS}},
};

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : availableLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

QString pageIn(const QString &language, const QString &page)
{
    useLanguage(QLocale(language));
    return handbookPage(page);
}

// Every word of the lesson's right answers, with the kind of rule of its item.
QMultiHash<QString, RuleKind> lessonForms()
{
    static const QRegularExpression notALetter(QStringLiteral("[^\\w]"), QRegularExpression::UseUnicodePropertiesOption);
    QMultiHash<QString, RuleKind> forms;
    for (const QString &family : ruleFamilies())
        for (int index = 0; index < itemCount(family); ++index)
            for (const QString &answer : {tableAnswer(family, index), tableAlternative(family, index)})
                for (QString word : answer.split(u' ', Qt::SkipEmptyParts))
                    forms.insert(word.remove(notALetter), ruleOf(family, index).kind);
    return forms;
}

// The words in bold of a piece of the page's rules, endings (-ba) left out.
QStringList boldWords(const QString &html)
{
    static const QRegularExpression bold(QStringLiteral("<b>([^<]*)</b>"));
    QStringList words;
    for (const QRegularExpressionMatch &match : bold.globalMatch(html))
        for (const QString &word : match.captured(1).split(u' ', Qt::SkipEmptyParts))
            if (!word.startsWith(u'-'))
                words << word;
    return words;
}

// The list items of the page, from the first section of rules on.
QStringList listItems(const QString &html)
{
    static const QRegularExpression item(QStringLiteral("<li>(.*?)</li>"), QRegularExpression::DotMatchesEverythingOption);
    QStringList items;
    for (const QRegularExpressionMatch &match : item.globalMatch(html.mid(html.indexOf(QStringLiteral("<h2>")))))
        items << match.captured(1);
    return items;
}

} // namespace

class TestHandbookEndings : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        resetProgram();
        useLanguage(QLocale(QLocale::English));
    }

    void pageOfItsOwnLinkedFromEveryExercise_data() { addLanguageRows(); }
    void pageOfItsOwnLinkedFromEveryExercise()
    {
        QFETCH(QString, language);
        const QString file = handbookFile(kPage, language);
        QCOMPARE(file, language == QLatin1String("en") ? QStringLiteral(":/resources/help/endings.html")
                                                      : QStringLiteral(":/resources/help/%1/endings.html").arg(language));
        const QString page = pageIn(language, kPage);
        QVERIFY(page.contains(QStringLiteral("<h1>")));
        for (const auto &[from, place] : kLinksIn) {
            const QString target = place.isEmpty() ? kPage : kPage + u'#' + place;
            QVERIFY2(pageIn(language, from).contains(QStringLiteral("href=\"%1\"").arg(target)),
                     qPrintable(from + QStringLiteral(" has no link to ") + target));
            if (!place.isEmpty())
                QVERIFY2(page.contains(QStringLiteral("<a name=\"%1\">").arg(place)), qPrintable(place));
        }
        for (const auto &[place, kinds] : kRuleItems)
            QVERIFY2(page.contains(QStringLiteral("<a name=\"%1\">").arg(place)), qPrintable(place));
    }

    // What test_help checks in English, in every language: each link of each
    // page leads to a page of that language, or to its English page where it
    // has none, and to a place that is on it.
    void everyLinkLeadsInEveryLanguage_data() { addLanguageRows(); }
    void everyLinkLeadsInEveryLanguage()
    {
        QFETCH(QString, language);
        useLanguage(QLocale(language));
        static const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
        const QStringList pages = QDir(QStringLiteral(":/resources/help")).entryList({QStringLiteral("*.html")});
        QVERIFY(pages.contains(kPage));
        for (const QString &page : pages) {
            const QString html = handbookPage(page);
            QVERIFY2(!html.isEmpty(), qPrintable(page));
            for (const QRegularExpressionMatch &match : link.globalMatch(html)) {
                const QString target = match.captured(1).isEmpty() ? page : match.captured(1);
                const QString targetHtml = handbookPage(target);
                QVERIFY2(!targetHtml.isEmpty(), qPrintable(page + QStringLiteral(" -> ") + target));
                if (!match.captured(2).isEmpty())
                    QVERIFY2(targetHtml.contains(QStringLiteral("name=\"%1\"").arg(match.captured(2))),
                             qPrintable(page + QStringLiteral(" -> ") + target + u'#' + match.captured(2)));
            }
        }
    }

    // The lesson's words are in bold, spelt as the exercises have them; any
    // other example stands in italics.
    void boldExamplesAreTheLessonsForms_data() { addLanguageRows(); }
    void boldExamplesAreTheLessonsForms()
    {
        QFETCH(QString, language);
        const QMultiHash<QString, RuleKind> forms = lessonForms();
        const QStringList items = listItems(pageIn(language, kPage));
        QVERIFY(items.size() > 20);
        QStringList examples;
        for (const QString &item : items)
            examples << boldWords(item);
        QVERIFY(examples.size() > 100);
        for (const QString &word : examples)
            QVERIFY2(forms.contains(word), qPrintable(word + QStringLiteral(" is no form of the lesson")));
        // The same examples in every language.
        QCOMPARE(examples, [&] {
            QStringList english;
            for (const QString &item : listItems(pageIn(QStringLiteral("en"), kPage)))
                english << boldWords(item);
            return english;
        }());
    }

    // Each example given for a rule is made by that rule in the exercises.
    void examplesUnderARuleAreMadeByIt_data() { addLanguageRows(); }
    void examplesUnderARuleAreMadeByIt()
    {
        QFETCH(QString, language);
        const QMultiHash<QString, RuleKind> forms = lessonForms();
        const QStringList items = listItems(pageIn(language, kPage));
        for (const auto &[place, kinds] : kRuleItems) {
            const QString anchor = QStringLiteral("<a name=\"%1\"></a>").arg(place);
            const auto item = std::find_if(items.cbegin(), items.cend(),
                                           [&anchor](const QString &text) { return text.startsWith(anchor); });
            QVERIFY2(item != items.cend(), qPrintable(place + QStringLiteral(" is no item of its own")));
            const QStringList examples = boldWords(*item);
            QVERIFY2(!examples.isEmpty(), qPrintable(place));
            for (const QString &word : examples) {
                bool madeByIt = false;
                for (RuleKind kind : forms.values(word))
                    madeByIt = madeByIt || kinds.contains(kind);
                QVERIFY2(madeByIt, qPrintable(word + QStringLiteral(" is not made by the rule of ") + place));
            }
        }
    }

    // In the handbook an exercise's page leads to the rules by its second link,
    // after Contents, from the keyboard.
    void reachedFromAnExercisesPageByKeys()
    {
        HelpWindow *help = showHelpWindow(QStringLiteral("ex2a.html"));
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTextBrowser *browser = help->findChild<QTextBrowser *>();
        QVERIFY(browser);
        QTest::keyClick(browser, Qt::Key_Tab);
        QTest::keyClick(browser, Qt::Key_Tab);
        QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("Why this ending?"));
        QTest::keyClick(browser, Qt::Key_Return);
        QCOMPARE(help->currentPage(), kPage);
        QCOMPARE(browser->documentTitle(), QStringLiteral("Why this ending?"));
    }
};

QTEST_MAIN(TestHandbookEndings)
#include "test_handbook_endings.moc"
