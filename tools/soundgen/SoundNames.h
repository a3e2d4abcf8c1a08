#pragma once
// The game's sound clips, one WAV file each under the sound folder (<name>.wav), made at build
// time by the sound generator. The build reads the quoted names below, one a line.
namespace cs::sounds {

inline constexpr const char* kAll[] = {
    "click_1",
    "click_2",
    "click_3",
    "pop_1",
    "pop_2",
    "pop_3",
    "pickup_1",
    "pickup_2",
    "apply_1",
    "apply_2",
    "task_complete",
    "level_complete",
    "sparkle_1",
    "sparkle_2",
    "appreciation_1",
    "appreciation_2",
    "enter_1",
    "wrong_1",
    "customer_arrive",
    "customer_happy",
    "customer_mad",
    "coins",
    "spray_loop",
    "dryer_loop",
    "glue_loop",
    "glitter_loop",
    "music_menu",
    "music_selection",
    "music_decor_1",
    "music_decor_2",
};

// Clips made to repeat without a seam: the end runs on into the start.
inline constexpr const char* kLoops[] = {
    "spray_loop", "dryer_loop", "glue_loop", "glitter_loop", "music_menu", "music_selection", "music_decor_1", "music_decor_2",
};

}  // namespace cs::sounds
