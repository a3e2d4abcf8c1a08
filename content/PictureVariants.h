#pragma once
#include <span>
#include <string>

#include "engine/render/PictureVariants.h"

namespace cs {
class Engine;
}

namespace cs::content {

// A piece of the game's state that chooses which pictures a scene draws: the phone the
// customer brought (the case art of the mode scenes), the shop's upgrade levels (its floor and
// wall art). Each value's pictures are baked as a group of their own, loaded only in that state.
struct PictureVariant {
    const char* name;              // as the baked pictures' groups name it
    int values;                    // 0 to values - 1
    int (*current)(Engine&);       // the game's value now, held within the values
    void (*choose)(Engine&, int);  // puts the game in that state (the picture lister's worlds)
    // The value a picture belongs to by its name (the phone a case picture is of), -1 for none;
    // nullptr: found by showing the scene in each state. A scene may hold pictures of other
    // values it never shows (the hidden cases of the other phones).
    int (*owner)(const std::string& path);
};

// The variants the scene's pictures depend on (none for most scenes).
std::span<const PictureVariant> pictureVariants(const std::string& scene);
// The values the game is at now, for the scene's variants: what the window loads with it.
PictureVariants currentPictureVariants(Engine& engine, const std::string& scene);

}  // namespace cs::content
