#pragma once
#include <array>

// The content of the picture-sentence exercise: six scenes, each with one
// verb and one place, and seventeen items, each a scene and a person.
namespace k04d::PictureContent {

constexpr int kSceneCount = 6;
constexpr int kItemCount = 17;

// By scene: the main verb (dictionary form) and the place (nominative).
extern const std::array<const char *, kSceneCount> Verbs;
extern const std::array<const char *, kSceneCount> Places;

// By scene: what the drawing shows, in words, for those who cannot see it;
// English, translated in the "Exercise3" context.
extern const std::array<const char *, kSceneCount> SceneDescriptions;

// By item: the model sentence, short (no pronoun for én and te) and with the pronoun.
extern const std::array<const char *, kItemCount> Sentences;
extern const std::array<const char *, kItemCount> SentencesWithPronoun;

struct Item {
    int scene;
    const char *person; // the person label, parentheses included
};
extern const std::array<Item, kItemCount> Items;

// The compiled-in drawing of a scene.
const char *sceneResource(int scene);

} // namespace k04d::PictureContent
