#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cs {

// The persistent key-value store of integers, real numbers and texts. A key holds one value
// of one type; writing another type replaces it. Every write is committed at once.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual int getInt(const std::string& key, int fallback = 0) = 0;
    virtual float getFloat(const std::string& key, float fallback = 0) = 0;
    virtual std::string getString(const std::string& key, const std::string& fallback = "") = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual bool hasKey(const std::string& key) = 0;
    virtual void deleteKey(const std::string& key) = 0;

    struct Entry {
        std::string key;
        std::string type;   // "int", "float" or "string"
        std::string value;  // in text form
    };
    virtual std::vector<Entry> all() = 0;

    // A store in the SQLite database file at path (created when missing). On failure to open,
    // logs the reason and falls back to a store in memory, so the game still runs.
    static std::unique_ptr<SettingsStore> openFile(const std::string& path);
    static std::unique_ptr<SettingsStore> openInMemory();
};

}  // namespace cs
