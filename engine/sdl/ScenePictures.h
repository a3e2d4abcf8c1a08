#pragma once
#include <compare>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

namespace cs::sdl {

// The pictures each scene asked for and the sizes it drew them at, so that when a load of the
// scene is announced (the loading overlay goes up, 3 s before it) they can be made before it is
// shown. Kept in memory and, given a folder, in a small text file per scene and screen size, so
// that a later run prepares even a scene it has not shown yet. A list is only ever a hint: a
// file that does not read back is ignored (and rewritten when the scene has been shown).
//
// A scene this player has never shown starts from the list the game ships for it ("seeds":
// recorded at one screen size, its paths under the asset folder), scaled to the screen, so that
// even a first run makes a scene's pictures under the overlay instead of holding its first frame.
//
// A list also says which pictures the scene's first frame drew: when not all of a scene's
// pictures can be made ahead, those come first.
class ScenePictures {
public:
    struct Seeds {
        std::string folder;     // <scene>.txt for each scene; empty: none
        std::string assetRoot;  // what the seeds' paths are under
    };
    struct Wanted {
        std::string path;
        int width = 0, height = 0;
        SpriteFit fit = SpriteFit::Contain;
        auto operator<=>(const Wanted&) const = default;
    };

    // folder empty: memory only.
    explicit ScenePictures(std::string folder = {}, Seeds seeds = {})
        : folder_(std::move(folder)), seeds_(std::move(seeds)) {}

    // Pictures are drawn at the viewport's size: lists of another size are other lists.
    void setScreen(int width, int height);
    // A scene on show asked for a picture. Returns whether it was new to the list.
    bool note(const std::string& scene, const Wanted& wanted);
    // The scene's first frame drew the picture at `path`. Returns whether it was new to the list.
    bool noteFirst(const std::string& scene, const std::string& path);
    // What the scene asked for when it was last shown (read from the folder on first ask).
    const std::set<Wanted>& of(const std::string& scene);
    // The paths of what its first frame drew, among them.
    const std::set<std::string>& firstOf(const std::string& scene);
    // Writes the scene's list if it changed since it was read or written.
    void save(const std::string& scene);

    std::string filePath(const std::string& scene) const;
    std::string seedPath(const std::string& scene) const;

    // A scene asking for more than this is not a scene but a picture viewer: the rest is not kept.
    static constexpr size_t kMaxPerScene = 512;

private:
    struct List {
        std::set<Wanted> wanted;
        std::set<std::string> first;
        bool read = false, changed = false;
    };
    List& list(const std::string& scene);
    List seeded(const std::string& scene) const;

    std::string folder_;
    Seeds seeds_;
    int screenW_ = 0, screenH_ = 0;
    std::map<std::string, List> lists_;  // by scene and screen size
};

}  // namespace cs::sdl
