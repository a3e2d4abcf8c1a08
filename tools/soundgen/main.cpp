// soundgen <folder>: writes every sound clip of the game into the folder as <name>.wav.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/SoundNames.h"
#include "tools/soundgen/Wav.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);

    std::vector<soundgen::Recipe> recipes = soundgen::effectRecipes();
    for (auto& r : soundgen::musicRecipes()) recipes.push_back(r);

    // The game and the build know the clips by the names list: keep it and the recipes in step.
    std::set<std::string> listed(std::begin(cs::sounds::kAll), std::end(cs::sounds::kAll));
    std::set<std::string> made;
    for (const auto& r : recipes) made.insert(r.name);
    if (listed != made) {
        std::fprintf(stderr, "soundgen: the recipes and SoundNames.h list different clips\n");
        return 1;
    }

    for (const auto& r : recipes) {
        soundgen::Buffer b = r.render();
        soundgen::normalize(b, r.peakDb);
        const std::string path = (dir / (r.name + ".wav")).string();
        if (!soundgen::writeWav(path, b, soundgen::kRate)) {
            std::fprintf(stderr, "soundgen: can't write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
