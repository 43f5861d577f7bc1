/*
 * Holds the fixed data of the picture-sentence exercise as tables of UTF-8 strings. The per-scene
 * tables (verbs, places, descriptions, drawings) run over six scenes, and the per-item tables
 * (sentences, pronoun sentences, items) run over seventeen items. Items[i].scene ties an item to
 * its scene's rows, so the order of every table must stay as it is. The window copies these into
 * QStrings and looks them up by the same indexes.
 */
#include "exercises/pictures/picturecontent.h"

#include <QtGlobal>

namespace k04d::PictureContent {

// Indexed by scene; the window offers a scene's verb and place as the hint when the picture is
// clicked.
const std::array<const char *, kSceneCount> Verbs{
    "megy", "ül", "olvas", "siet", "vár", "pihen",
};

const std::array<const char *, kSceneCount> Places{
    "bank", "autó", "könyvtár", "posta", "tér", "szoba",
};

// QT_TRANSLATE_NOOP only marks each English text for the translation tools; the window translates
// it in the same "Exercise3" context when it loads the drawings, so the context and the text must
// match the translation catalogue.
const std::array<const char *, kSceneCount> SceneDescriptions{
    QT_TRANSLATE_NOOP("Exercise3", "A bank with the word BANK above its open door. A woman with a handbag and the badge K walks along "
                                   "a red arrow through the door into the bank."),
    QT_TRANSLATE_NOOP("Exercise3", "A car seen from the front left. A person with the badge P sits at the steering wheel."),
    QT_TRANSLATE_NOOP("Exercise3", "Inside a library, with the word KÖNYVTÁR in the corner, shelves of books and a desk lamp. A person "
                                   "with the badge J sits at a table reading an open book."),
    QT_TRANSLATE_NOOP("Exercise3", "A post office with the word POSTA above its open door. A man with the badge J and a letter in his "
                                   "hand hurries along a red arrow towards the door."),
    QT_TRANSLATE_NOOP("Exercise3", "A square with trees, benches and houses, and a signpost with the word TÉR. A man with the badge S "
                                   "stands in the middle holding a bunch of flowers."),
    QT_TRANSLATE_NOOP("Exercise3", "A room with a curtained window, a wardrobe and a cabinet with a set on it. A person leans back in a "
                                   "rocking chair."),
};

// The short forms: the window shows them as solutions and checks practise answers against them,
// and recorded runs are matched against them to find an item's rule.
const std::array<const char *, kItemCount> Sentences{
    "Kati a bankba megy.",        // 0
    "Az autóban ülök.",           // 1
    "A könyvtárban olvasok.",     // 2
    "A postára sietsz.",          // 3
    "Sándor a téren vár.",        // 4
    "A szobában pihensz.",        // 5
    "A bankba megyek.",           // 6
    "Az autóban ülsz.",           // 7
    "János a könyvtárban olvas.", // 8
    "A postára sietek.",          // 9
    "A téren vársz.",             // 10
    "Anna a szobában pihen.",     // 11
    "A bankba mész.",             // 12
    "János a postára siet.",      // 13
    "A téren várok.",             // 14
    "A szobában pihenek.",        // 15
    "Péter az autóban ül.",       // 16
};

// Same order as Sentences; for a third-person item both forms are the same, as item 0 "Kati a
// bankba megy." shows.
const std::array<const char *, kItemCount> SentencesWithPronoun{
    "Kati a bankba megy.",        // 0
    "Én az autóban ülök.",        // 1
    "Én a könyvtárban olvasok.",  // 2
    "Te a postára sietsz.",       // 3
    "Sándor a téren vár.",        // 4
    "Te a szobában pihensz.",     // 5
    "Én a bankba megyek.",        // 6
    "Te az autóban ülsz.",        // 7
    "János a könyvtárban olvas.", // 8
    "Én a postára sietek.",       // 9
    "Te a téren vársz.",          // 10
    "Anna a szobában pihen.",     // 11
    "Te a bankba mész.",          // 12
    "János a postára siet.",      // 13
    "Én a téren várok.",          // 14
    "Én a szobában pihenek.",     // 15
    "Péter az autóban ül.",       // 16
};

// Each row is {scene, person}; row 6, for example, is scene 0, the bank, with "(én)", whose
// sentences are "A bankba megyek." and "Én a bankba megyek.". Scenes 0, 1, 3, 4 and 5 come three
// times each and scene 2 twice.
const std::array<Item, kItemCount> Items{{
    {0, "(Kati)"},   // 0
    {1, "(én)"},     // 1
    {2, "(én)"},     // 2
    {3, "(te)"},     // 3
    {4, "(Sándor)"}, // 4
    {5, "(te)"},     // 5
    {0, "(én)"},     // 6
    {1, "(te)"},     // 7
    {2, "(János)"},  // 8
    {3, "(én)"},     // 9
    {4, "(te)"},     // 10
    {5, "(Anna)"},   // 11
    {0, "(te)"},     // 12
    {3, "(János)"},  // 13
    {4, "(én)"},     // 14
    {5, "(én)"},     // 15
    {1, "(Péter)"},  // 16
}};

const char *sceneResource(int scene)
{
    // Qt resource paths, one drawing per scene in scene order.
    static constexpr std::array<const char *, kSceneCount> paths{
        ":/src/exercises/pictures/scenes/scene0.svg", ":/src/exercises/pictures/scenes/scene1.svg",
        ":/src/exercises/pictures/scenes/scene2.svg", ":/src/exercises/pictures/scenes/scene3.svg",
        ":/src/exercises/pictures/scenes/scene4.svg", ":/src/exercises/pictures/scenes/scene5.svg",
    };
    // std::array::at throws std::out_of_range for a scene outside 0 to 5.
    return paths.at(static_cast<std::size_t>(scene));
}

} // namespace k04d::PictureContent
