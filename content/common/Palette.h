/*
 * Fixes the shared colours as compile-time constants, so scene builders name a colour instead of
 * repeating its hex value.
 */
#pragma once
#include "engine/core/Math.h"

namespace cs::content::palette {

// The game's colours.
inline constexpr Color pink = Color::rgb(0xFF8FB1);
inline constexpr Color berry = Color::rgb(0xE8467C);
inline constexpr Color lilac = Color::rgb(0xB69CFF);
inline constexpr Color violet = Color::rgb(0x7B5CFF);
inline constexpr Color mint = Color::rgb(0x7FE3C8);
inline constexpr Color teal = Color::rgb(0x22B8A6);
inline constexpr Color sky = Color::rgb(0x8FD3FF);
inline constexpr Color blue = Color::rgb(0x3D8BFF);
inline constexpr Color butter = Color::rgb(0xFFE08A);
inline constexpr Color gold = Color::rgb(0xFFC02E);
inline constexpr Color peach = Color::rgb(0xFFB38A);
inline constexpr Color coral = Color::rgb(0xFF6F61);
inline constexpr Color cream = Color::rgb(0xFFF6EC);
// Used for body text and outlines, and with reduced alpha for the dimming behind dialogues and
// over video-locked items, so a change here shows in all of them.
inline constexpr Color ink = Color::rgb(0x3B2E5A);
inline constexpr Color white{1, 1, 1, 1};

}  // namespace cs::content::palette
