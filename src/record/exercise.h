#pragma once
#include <array>

namespace k04d {

// The lesson's eight exercises, in the order of the main menu.
enum class Exercise { E1a, E1b, E2a, E2b, E2c, E3, E4, E5 };

constexpr std::array<Exercise, 8> kAllExercises{Exercise::E1a, Exercise::E1b, Exercise::E2a,
                                                Exercise::E2b, Exercise::E2c, Exercise::E3,
                                                Exercise::E4,  Exercise::E5};

// An exercise's number as the main menu and the textbook give it: "1a" … "5".
constexpr const char *exerciseNumber(Exercise exercise)
{
    constexpr const char *numbers[] = {"1a", "1b", "2a", "2b", "2c", "3", "4", "5"};
    return numbers[static_cast<int>(exercise)];
}

} // namespace k04d
