#pragma once
#include "exercises/pictures/picturecontent.h"
#include "frame/exercisewindow.h"
#include "frame/practisequeue.h"

#include <QList>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;

namespace k04d {

class Announcer;
class ImageBox;

// Exercise 3, window k04d3: a sentence for a picture and a person. Start runs
// items 0 to 5 in order; every Restart begins (or goes on with) a random run of
// 17 draws. The current item and the draw count are shared values, so an
// unfinished random run goes on after the window is opened again.
class PictureWindow : public ExerciseWindow
{
    Q_OBJECT
public:
    PictureWindow();

protected:
    void fillContent() override;
    QWidget *focusTarget() const override;
    bool wrongAnswerFocuses() const override { return true; }
    void startPractise(const QList<MissedItem> &items) override;

private:
    void startClicked();
    void solutionClicked();
    void pictureClicked();

    void CheckSentence();
    void CollapseSpaces();
    void CapitaliseFirst();
    void AcceptAnswer();
    void DrawItem();
    void ShowItem();
    // The scene's picture with its description, and the person label.
    void showScene(int scene, const QString &person);
    // Empties the picture, the answer box and the person label after a run.
    void clearItem();

    void FillVerbs();
    void FillPlaces();
    void FillSentences();
    void FillSentencesWithPronoun();

    // The run kind is told by the Start button's caption.
    bool inRandomRun() const;
    // A practise run asks its own items and leaves the shared item and count alone.
    bool practising() const { return m_practiseItem >= 0; }
    int currentItem() const;
    void drawPractiseItem();
    void endPractise();
    void recordShown(int item);
    QString spokenReport() const override;

    QLineEdit *answerBox() const;
    ImageBox *image1() const;
    QLabel *label1() const;

    int m_rightAnswers = 0;      // in this run, for the screen reader's report
    bool m_justAnswered = false; // the next scene is heard after "Right"
    QString m_openingNews;       // heard with the first scene of a practise run
    int m_practiseItem = -1;     // the item on display in a practise run
    PractiseQueue m_practiseQueue; // its order, with the missed items asked again
    std::array<QString, PictureContent::kSceneCount> m_verbs;
    std::array<QString, PictureContent::kSceneCount> m_places;
    // Also the items still to do in a random run: a done item's entry is emptied.
    std::array<QString, PictureContent::kItemCount> m_sentences;
    std::array<QString, PictureContent::kItemCount> m_sentencesWithPronoun;
};

} // namespace k04d
