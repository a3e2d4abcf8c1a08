#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cs {

// A world object with a 3D box collider that the player picks up, moves and lets go; on
// release it jumps back to where it was picked up unless told to stay.
class Drag : public Component {
public:
    using Action = std::function<void()>;

    bool is_draggable = true;
    bool is_allowed_to_return = true;
    Vec2 offsetValue{};   // screen pixels, added when the grab offset is taken
    Vec3 old_position{};
    Vec3 screenPoint{};   // its z is the depth of every pointer conversion
    Vec3 offset{};

    // Adding returns an id that removes the same action again (functions cannot be compared).
    int AddActionDownEvent(Action a) { return add(down_, std::move(a)); }
    int AddActionMoveEvent(Action a) { return add(move_, std::move(a)); }
    int AddActionUpEvent(Action a) { return add(up_, std::move(a)); }
    void RemoveActionDownEvent(int id) { remove(down_, id); }
    void RemoveActionMoveEvent(int id) { remove(move_, id); }
    void RemoveActionUpEvent(int id) { remove(up_, id); }

    void _rem_event_function() { raise(move_); }

    void onWorldPress() override;
    void onWorldDrag() override;
    void onWorldRelease() override;

protected:
    Vec3 pointerWorld(Vec2 extraPixels = {}) const;

private:
    struct Entry {
        int id;
        Action action;
    };
    int add(std::vector<Entry>& list, Action a) {
        list.push_back({++lastId_, std::move(a)});
        return lastId_;
    }
    static void remove(std::vector<Entry>& list, int id);
    static void raise(const std::vector<Entry>& actions);
    std::vector<Entry> down_, move_, up_;
    int lastId_ = 0;
};

}  // namespace cs
