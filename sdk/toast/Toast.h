#pragma once
#include <string>

namespace cs {
class Engine;
}

namespace cs::toast {

// How long a message stays once it has faded in, as the phone's own toasts do.
enum class Duration { Short, Long };
inline constexpr double kShortSeconds = 2.0;
inline constexpr double kLongSeconds = 3.5;
inline constexpr double kFadeSeconds = 0.25;

// A short message near the bottom of the screen, drawn over everything (ads included): it fades
// in while rising a little, stays, and fades out. It never takes a tap. A message asked for
// while another shows waits its turn, so each is seen in order. Times are real seconds, so a
// paused game does not hold a message on screen.
void show(Engine& engine, const std::string& text, Duration duration = Duration::Short);

// The text on the engine's screen now, or empty when no message shows.
std::string showing(Engine& engine);

}  // namespace cs::toast
