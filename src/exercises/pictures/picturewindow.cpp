/*
 * Runs exercise 3: a drawing and a person label are shown, and the typed sentence is accepted in
 * its short form or with the pronoun. The first run walks items 0 to 5 through
 * Common::PictureItem. After it Start shows Restart, and each later run draws at random, counting
 * draws in Common::PictureCount and emptying an answered item's m_sentences entry. A practise run
 * takes missed items from m_practiseQueue. fillContent must fill the QString tables before any
 * check; drawings load once into hidden Image2 boxes and are copied into Image1.
 */
#include "exercises/pictures/picturewindow.h"

#include "access/announcer.h"
#include "access/spokentext.h"
#include "exercises/pictures/rules.h"
#include "exercises/pictures/sentencecleaning.h"
#include "platform/imagebox.h"
#include "platform/pictures.h"
#include "platform/randomsource.h"
#include "shell/boxbehaviour.h"
#include "shell/common.h"
#include "shell/composedtext.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace k04d {

namespace {

// Draws per random run, counted across Restarts; each right answer and each further Restart makes
// one.
constexpr int kRandomRunDraws = 17;
// The first run ends after item 5; items 0 to 5 are scenes 0 to 5 in order, so it shows every
// drawing once.
constexpr int kLastFirstRunItem = 5;

constexpr const char *kEndOfExercise = QT_TRANSLATE_NOOP(
    "Exercise3", "You have reached the end of the exercice. If you want to restart it (with variable persons) "
                 "click the \"Restart\" button.");

// The window's own controls; the frame builds the buttons, headings and hint line.
// clang-format off
constexpr ControlSpec kDesign[] = {
    {"Picture1", Kind::PictureBox, "", 2160, 1080, 4815, 3015, {}, 0x00FFFFC0, kWindowText},
    {"Image1", Kind::Image, "", 30, 45, 4695, 2895, {}, kDefault, kDefault, None, "Picture1"},
    {"Label1", Kind::Label, "", 840, 4200, 1095, 495, {"MS Sans Serif", 12, Bold}, 0x0000FF00, kDefault, Border | Centred},
    {"Text1", Kind::Edit, "", 2040, 4200, 6015, 480, {"MS Serif", 13.5, Bold}, kDefault, kDefault, Centred},
    {"Image2(0)", Kind::Image, "", 240, 5160, 3975, 2775, {}, kDefault, kDefault, Hidden},
    {"Image2(1)", Kind::Image, "", 960, 5160, 3975, 2775, {}, kDefault, kDefault, Hidden},
    {"Image2(2)", Kind::Image, "", 1680, 5160, 3975, 2775, {}, kDefault, kDefault, Hidden},
    {"Image2(3)", Kind::Image, "", 2160, 5160, 3975, 2775, {}, kDefault, kDefault, Hidden},
    {"Image2(4)", Kind::Image, "", 3120, 5160, 3975, 2775, {}, kDefault, kDefault, Hidden},
    {"Image2(5)", Kind::Image, "", 3960, 5160, 3975, 2775, {}, kDefault, kDefault, Hidden},
};
// clang-format on

// The picture has no caption to carry an access key; this key clicks it.
const QKeySequence kPictureHintKey(Qt::ALT | Qt::Key_P);
// Image1's spoken description whenever it holds no drawing: at construction and after clearItem.
constexpr const char *kNoPicture = QT_TRANSLATE_NOOP("Exercise3", "No picture yet.");

// Item indexes run from 0 to 16; every table lookup below is guarded by this.
bool validItem(int item)
{
    return item >= 0 && item < PictureContent::kItemCount;
}

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

// Each scene's drawing and translated description are loaded once into the hidden Image2 box of
// the same index; showScene copies from there.
PictureWindow::PictureWindow()
    : ExerciseWindow(Exercise::E3, kDesign)
{
    for (int scene = 0; scene < PictureContent::kSceneCount; ++scene) {
        ImageBox *store = controls().image(QStringLiteral("Image2"), scene);
        store->setPicture(picture(QString::fromLatin1(PictureContent::sceneResource(scene))));
        store->setAccessibleDescription(QCoreApplication::translate("Exercise3", PictureContent::SceneDescriptions[at(scene)]));
    }
    image1()->setAccessibleName(QCoreApplication::translate("Exercise3", "Picture"));
    image1()->setAccessibleDescription(QCoreApplication::translate("Exercise3", kNoPicture));
    image1()->setClickKey(kPictureHintKey);

    QLineEdit *box = answerBox();
    box->setAccessibleName(QCoreApplication::translate("Exercise3", "Answer"));
    box->setAccessibleDescription(
        QCoreApplication::translate("Exercise3", "The sentence about the picture, for the person beside it"));
    label1()->setBuddy(box);
    markHungarian(box);
    translateKeys(box, kTranslateKeyTable);
    // A learner may paste any amount of text; the cleaning copes with it.
    box->setMaxLength(std::numeric_limits<int>::max());

    connect(startButton(), &QPushButton::clicked, this, &PictureWindow::startClicked);
    connect(nextButton(), &QPushButton::clicked, this, &PictureWindow::CheckSentence);
    connect(solutionButton(), &QPushButton::clicked, this, &PictureWindow::solutionClicked);
    connect(image1(), &ImageBox::clicked, this, &PictureWindow::pictureClicked);
}

// Copies the content tables into the window's QString arrays; m_sentences is the copy a random run
// empties, and DrawItem refills it with FillSentences at each random run's end.
void PictureWindow::fillContent()
{
    Common::PictureItem = 1;
    FillVerbs();
    FillPlaces();
    FillSentences();
    FillSentencesWithPronoun();
}

QWidget *PictureWindow::focusTarget() const
{
    return answerBox();
}

QLineEdit *PictureWindow::answerBox() const { return controls().edit(QStringLiteral("Text1")); }
ImageBox *PictureWindow::image1() const { return controls().image(QStringLiteral("Image1")); }
QLabel *PictureWindow::label1() const { return controls().label(QStringLiteral("Label1")); }

// True once the first run has ended and Start shows Restart; from then on Start and right answers
// outside a practise run draw at random.
bool PictureWindow::inRandomRun() const
{
    return startShowsRestart();
}

int PictureWindow::currentItem() const
{
    return practising() ? m_practiseItem : Common::PictureItem;
}

// The prompt is person, verb and place, with the short sentence as the answer: item 1 gives "(én)
// ül, autó" and "Az autóban ülök.".
void PictureWindow::recordShown(int item)
{
    if (!validItem(item))
        return;
    const PictureContent::Item &shown = PictureContent::Items[at(item)];
    const QString question = QString::fromUtf8(shown.person) + QLatin1Char(' ') + m_verbs[at(shown.scene)]
                             + QStringLiteral(", ") + m_places[at(shown.scene)];
    recorder().show(item, question, QString::fromUtf8(PictureContent::Sentences[at(item)]));
}

// Invalid items are dropped; if the queue is not active after begin, nothing is recorded and no
// button changes.
void PictureWindow::startPractise(const QList<MissedItem> &items)
{
    QList<int> valid;
    for (const MissedItem &item : items)
        if (validItem(item.item))
            valid.append(item.item);
    m_practiseQueue.begin(valid);
    if (!m_practiseQueue.active())
        return;
    recorder().begin(RunKind::Mistakes, false);
    m_rightAnswers = 0;
    // Heard once, with the first practise item, when showScene announces it.
    m_openingNews = practiseOpening(m_practiseQueue.size());
    startButton()->setEnabled(false);
    nextButton()->setEnabled(true);
    solutionButton()->setEnabled(true);
    drawPractiseItem();
}

void PictureWindow::drawPractiseItem()
{
    // Set before ShowItem, which reads it through currentItem.
    m_practiseItem = m_practiseQueue.current();
    ShowItem();
    answerBox()->clear();
    focusIfPossible(answerBox());
}

void PictureWindow::endPractise()
{
    nextButton()->setEnabled(false);
    startButton()->setEnabled(true);
    focusIfPossible(startButton());
    m_practiseItem = -1;
    finishRun();
    message(QCoreApplication::translate("Exercise3", kEndOfExercise), MessageIcon::Exclamation);
    clearItem();
    solutionButton()->setEnabled(false);
    sayRunEnd();
}

// Item 0 is recorded and shown directly rather than through ShowItem; Common::PictureItem is set
// to 0 afterwards, so the next right answer moves to item 1.
void PictureWindow::startClicked()
{
    if (!inRandomRun()) {
        m_rightAnswers = 0;
        recorder().begin(RunKind::Whole, false);
        recordShown(0);
        showScene(0, QString::fromUtf8(PictureContent::Items[0].person));
        focusIfPossible(answerBox());
        Common::PictureItem = 0;
        startButton()->setEnabled(false);
        nextButton()->setEnabled(true);
        solutionButton()->setEnabled(true);
        return;
    }
    // A further Restart during a random run draws again; the item left behind
    // stays to do but the draw counts.
    if (Common::PictureCount == 0)
        m_rightAnswers = 0;
    // A new record begins only when none is going, so a Restart in mid-run adds to the same run.
    if (!runGoing())
        recorder().begin(RunKind::Whole, false);
    nextButton()->setEnabled(true);
    DrawItem();
}

// The text is taken for the record before CollapseSpaces and CapitaliseFirst rewrite the box, and
// the check uses the rewritten text: for item 1, "az autóban ülök." becomes "Az autóban ülök." and
// is accepted, though the capitals beep and message still come.
void PictureWindow::CheckSentence()
{
    const int item = currentItem();
    if (!validItem(item))
        return;
    // As the learner typed it, before the program mends spaces and the capital.
    const QString asTyped = trimSpaces(answerBox()->text());
    CollapseSpaces();
    CapitaliseFirst();
    const QString typed = trimSpaces(answerBox()->text());
    // In a practise run the item's sentence is never emptied: compare with the table.
    const QString expected = practising() ? QString::fromUtf8(PictureContent::Sentences[at(item)]) : m_sentences[at(item)];
    // m_sentencesWithPronoun is never emptied, so an item's pronoun form matches in every mode.
    if (typed == expected || typed == m_sentencesWithPronoun[at(item)]) {
        sayAloud(typed);
        AcceptAnswer();
    } else {
        recorder().wrongAnswer(asTyped);
        m_practiseQueue.missCurrent();
        // The diagnosis gets the cleaned text, not the text as typed.
        showWrongAnswer(PictureContent::diagnosePlace(item, typed));
    }
}

void PictureWindow::CollapseSpaces()
{
    QLineEdit *box = answerBox();
    // Rewritten only when something changes, in composed letters.
    const QString collapsed = composed(collapseSpaces(box->text()));
    if (collapsed != box->text())
        box->setText(collapsed);
}

void PictureWindow::CapitaliseFirst()
{
    QLineEdit *box = answerBox();
    // The box is rewritten trimmed first, so a box holding only spaces ends here with no message.
    box->setText(trimSpaces(box->text()));
    if (box->text().isEmpty())
        return;
    const QChar first = box->text().at(0);
    const QChar capital = first.toUpper();
    // Replaced through the selection, so the caret stands after the first letter.
    box->setSelection(0, 1);
    box->insert(QString(capital));
    // A character with no upper case comes back unchanged from toUpper, so only a lower-case first
    // letter brings the beep and message, whether or not the sentence then matches.
    if (first != capital) {
        beep();
        message(Common::MsgCapitals, MessageIcon::Exclamation);
    }
}

// practising() is tested first, so a practise answer never empties m_sentences or makes a random
// draw, whatever Start shows.
void PictureWindow::AcceptAnswer()
{
    ++m_rightAnswers;
    m_justAnswered = true;
    if (practising()) {
        if (m_practiseQueue.answerCurrent())
            drawPractiseItem();
        else
            endPractise();
    } else if (inRandomRun()) {
        // Drops the item from the remaining draws of this random run.
        m_sentences[at(Common::PictureItem)].clear();
        DrawItem();
    } else if (Common::PictureItem < kLastFirstRunItem) {
        ++Common::PictureItem;
        ShowItem();
        answerBox()->clear();
    } else {
        nextButton()->setEnabled(false);
        startButton()->setEnabled(true);
        focusIfPossible(startButton());
        finishRun();
        message(QCoreApplication::translate("Exercise3", kEndOfExercise), MessageIcon::Exclamation);
        // From here inRandomRun is true, so the next Start begins a random run.
        showRestartOnStart(true);
        clearItem();
        solutionButton()->setEnabled(false);
        nextButton()->setEnabled(false);
        sayRunEnd();
    }
}

void PictureWindow::DrawItem()
{
    // Only an answered drawn item is emptied, and draws stop at 17, so at most 16 sentences are
    // empty when a draw is made and the loop below always finds an undone item.
    if (Common::PictureCount < kRandomRunDraws) {
        do {
            Common::PictureItem = randomIndex(0, PictureContent::kItemCount - 1);
        } while (m_sentences[at(Common::PictureItem)].isEmpty());
        ++Common::PictureCount;
        ShowItem();
        answerBox()->clear();
        focusIfPossible(answerBox());
        return;
    }
    // After the 17th draw the run ends; PictureCount returns to 0 and m_sentences is refilled, so
    // the next Restart begins a fresh random run with its right-answer count reset.
    finishRun();
    message(QCoreApplication::translate("Exercise3", kEndOfExercise), MessageIcon::Critical);
    nextButton()->setEnabled(false);
    startButton()->setEnabled(true);
    focusIfPossible(startButton());
    Common::PictureCount = 0;
    FillSentences();
    showRestartOnStart(true);
    clearItem();
    sayRunEnd();
}

void PictureWindow::ShowItem()
{
    const int shown = currentItem();
    if (!validItem(shown))
        return;
    recordShown(shown);
    const PictureContent::Item &item = PictureContent::Items[at(shown)];
    showScene(item.scene, QString::fromUtf8(item.person));
}

void PictureWindow::showScene(int scene, const QString &person)
{
    ImageBox *store = controls().image(QStringLiteral("Image2"), scene);
    image1()->setPicture(store->picture());
    image1()->setAccessibleDescription(
        QCoreApplication::translate("Exercise3", "%1 Person: %2").arg(store->accessibleDescription(), person));
    label1()->setText(person);
    // The learner writes in the answer box: the person and the scene are heard there.
    const QString item = QCoreApplication::translate("Exercise3", "Person: %1. Picture: %2").arg(spokenText(person), store->accessibleDescription());
    // The news is "Right." after a right answer, else the opening news, which is empty except
    // before the first practise item; both are cleared below so each is heard once.
    QString news = m_justAnswered ? QCoreApplication::translate("Exercise3", "Right.") : m_openingNews;
    announcer()->announce(answerBox(), item, news);
    m_justAnswered = false;
    m_openingNews.clear();
}

void PictureWindow::clearItem()
{
    // Cleared so the item shown after the run ends is not announced with "Right.".
    m_justAnswered = false;
    image1()->setPicture(nullptr);
    image1()->setAccessibleDescription(QCoreApplication::translate("Exercise3", kNoPicture));
    answerBox()->clear();
    label1()->clear();
}

// Counts right answers since the run began; one and many have their own strings for translators.
QString PictureWindow::spokenReport() const
{
    if (m_rightAnswers == 0)
        return QCoreApplication::translate("Exercise3", "No right answers yet in this run.");
    if (m_rightAnswers == 1)
        return QCoreApplication::translate("Exercise3", "1 right answer in this run.");
    return QCoreApplication::translate("Exercise3", "%1 right answers in this run.").arg(m_rightAnswers);
}

void PictureWindow::pictureClicked()
{
    // With no valid item the hint falls back to scene 0, the bank.
    const int scene = validItem(currentItem()) ? PictureContent::Items[at(currentItem())].scene : 0;
    const QString indent(24, QLatin1Char(' '));
    const QString text = QCoreApplication::translate("Exercise3", "The main words to use in the sentence are:") + QStringLiteral("\r\n\r\n")
                         + indent + m_verbs[at(scene)] + QStringLiteral("\r\n") + indent + m_places[at(scene)];
    message(text, MessageIcon::Information);
    focusIfPossible(answerBox());
}

void PictureWindow::solutionClicked()
{
    // The short form, also for the én and te items.
    if (!validItem(currentItem()))
        return;
    // No recordShown here: ShowItem recorded the item when it appeared.
    recorder().solutionShown();
    m_practiseQueue.missCurrent();
    showSolution(QString::fromUtf8(PictureContent::Sentences[at(currentItem())]), PictureContent::placeRule(currentItem()));
}

void PictureWindow::FillVerbs()
{
    for (int scene = 0; scene < PictureContent::kSceneCount; ++scene)
        m_verbs[at(scene)] = QString::fromUtf8(PictureContent::Verbs[at(scene)]);
}

void PictureWindow::FillPlaces()
{
    for (int scene = 0; scene < PictureContent::kSceneCount; ++scene)
        m_places[at(scene)] = QString::fromUtf8(PictureContent::Places[at(scene)]);
}

void PictureWindow::FillSentences()
{
    for (int item = 0; item < PictureContent::kItemCount; ++item)
        m_sentences[at(item)] = QString::fromUtf8(PictureContent::Sentences[at(item)]);
}

void PictureWindow::FillSentencesWithPronoun()
{
    for (int item = 0; item < PictureContent::kItemCount; ++item)
        m_sentencesWithPronoun[at(item)] = QString::fromUtf8(PictureContent::SentencesWithPronoun[at(item)]);
}

} // namespace k04d
