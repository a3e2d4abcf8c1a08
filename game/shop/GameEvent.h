#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace cs {

// A list of handlers raised together. Subscribing returns an id that unsubscribes the same
// handler again (functions cannot be compared). A handler may subscribe or unsubscribe others
// while the event runs; the ones present when it was raised all run.
template <class... Args>
class GameEvent {
public:
    using Handler = std::function<void(Args...)>;
    int subscribe(Handler h) {
        handlers_.push_back({++lastId_, std::move(h)});
        return lastId_;
    }
    void unsubscribe(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->id == id) {
                handlers_.erase(it);
                return;
            }
    }
    void raise(Args... args) const {
        auto copy = handlers_;
        for (auto& e : copy) e.fn(args...);
    }
    bool empty() const { return handlers_.empty(); }

private:
    struct Entry {
        int id;
        Handler fn;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

}  // namespace cs
