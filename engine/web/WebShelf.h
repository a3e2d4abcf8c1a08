#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PictureShelf.h"

namespace cs::web {

// The gallery's shelf in the browser's own storage for files (IndexedDB, "casestudio" /
// "pictures"). The browser answers later: each answer is handed on at the start of the next
// frame. A put is answered once the browser has stored it for good.
class WebShelf final : public PictureShelf {
public:
    WebShelf();
    ~WebShelf() override;

    void put(const std::string& name, const std::string& bytes, std::function<void(bool)> done) override;
    void get(const std::string& name, std::function<void(std::optional<std::string>)> done) override;
    void remove(const std::string& name) override;
    void list(std::function<void(std::vector<std::string>)> done) override;

    // The browser's answers.
    void stored(int request, bool ok);
    void got(int request, const char* bytes, int size);
    void listed(int request, const char* names);

private:
    void later(std::function<void()> fn);
    int next_ = 1;
    std::map<int, std::function<void(bool)>> puts_;
    std::map<int, std::function<void(std::optional<std::string>)>> gets_;
    std::map<int, std::function<void(std::vector<std::string>)>> lists_;
};

}  // namespace cs::web
