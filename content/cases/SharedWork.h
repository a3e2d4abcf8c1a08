#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace cs::content {

// Work that several pictures painted later share (what a phone's colours of one look have in
// common), done when the first of them is painted and kept for the rest. The pictures of one
// set are painted on one thread (the main thread, or all at once on the worker that made them).
template <class T>
class SharedWork {
public:
    explicit SharedWork(std::function<T()> make) : make_(std::move(make)) {}

    const T& get() {
        if (!done_) {
            done_.emplace(make_());
            make_ = nullptr;
        }
        return *done_;
    }

private:
    std::function<T()> make_;
    std::optional<T> done_;
};

template <class T>
std::shared_ptr<SharedWork<T>> shareWork(std::function<T()> make) {
    return std::make_shared<SharedWork<T>>(std::move(make));
}

}  // namespace cs::content
