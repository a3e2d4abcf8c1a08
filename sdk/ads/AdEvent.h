#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace cs::ads {

// A list of handlers for one ad event, subscribed with +=:
//   ad->whenEarned += [](const Earning& e) { ... };
// Raising calls a copy of the list, so a handler may subscribe, unsubscribe or drop the ad.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    int add(Handler handler) {
        if (!handler) return 0;
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    AdEvent& operator+=(Handler handler) {
        add(std::move(handler));
        return *this;
    }
    void remove(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    size_t size() const { return handlers_.size(); }

    void raise(const Args&... args) const {
        auto copy = handlers_;
        for (auto& h : copy) h.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace cs::ads
