#pragma once

// The steps of a case, by name: a scene says which one the player is at (PaintScene::enterStep)
// and its builder says what each one asks of the player and which gesture the hint shows.
namespace cs::steps {

inline constexpr const char* kGlue = "glue";                // spread the glue with the bottle
inline constexpr const char* kSprayPick = "spray-pick";     // choose the can's colour
inline constexpr const char* kSpray = "spray";              // spray the case
inline constexpr const char* kDry = "dry";                  // dry it with the dryer
inline constexpr const char* kPaintPick = "paint-pick";     // choose the acrylic colour
inline constexpr const char* kPaint = "paint";              // paint the case with the brush
inline constexpr const char* kGlitterPick = "glitter-pick"; // choose a glitter
inline constexpr const char* kGlitter = "glitter";          // sprinkle it, then Done
inline constexpr const char* kPop = "pop";                  // pop the bubbles
inline constexpr const char* kFillPick = "fill-pick";       // choose the syringe's colour
inline constexpr const char* kFill = "fill";                // fill the shapes
inline constexpr const char* kPattern = "pattern";          // choose a marble pattern
inline constexpr const char* kPatternNext = "pattern-next"; // another one, or on to the add-ons
inline constexpr const char* kStickers = "stickers";        // decorate, then the tick button
inline constexpr const char* kKeyChain = "keychain";        // hang a key-chain on the case
inline constexpr const char* kFinish = "finish";            // the charm's Done (or Delete) ends it
inline constexpr const char* kDone = "done";                // the reward dialogue: nothing asked

}  // namespace cs::steps
