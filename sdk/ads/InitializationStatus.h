#pragma once
#include <map>
#include <string>

namespace cs::ads {

struct AdapterStatus {
    enum class State { NotReady, Ready };
    State initializationState = State::Ready;
    std::string description;
    int latencyMillis = 0;
};

// What the network reports when it has started: the state of each of its adapters.
class InitializationStatus {
public:
    explicit InitializationStatus(std::map<std::string, AdapterStatus> adapters) : adapters_(std::move(adapters)) {}
    const std::map<std::string, AdapterStatus>& getAdapterStatusMap() const { return adapters_; }
    const AdapterStatus* getAdapterStatusForClassName(const std::string& name) const {
        auto it = adapters_.find(name);
        return it == adapters_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, AdapterStatus> adapters_;
};

}  // namespace cs::ads
