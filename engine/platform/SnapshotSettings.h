#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"

namespace cs {

// Where a snapshot of the settings lives: one text that is read once and replaced whole (the
// browser's local storage). write() returns false when the text could not be stored (a full
// or switched-off storage); the slot then still holds the previous text.
class SettingsSlot {
public:
    virtual ~SettingsSlot() = default;
    virtual std::optional<std::string> read() = 0;
    virtual bool write(const std::string& snapshot) = 0;
    // Once a frame (see SettingsStore::endOfFrame).
    virtual void endOfFrame() {}
    // Keeps an unreadable snapshot beside the slot, so a damaged save is never thrown away;
    // returns whether the copy is known to be stored.
    virtual bool keepAside(const std::string& snapshot) = 0;
    // Waits until every snapshot handed over is stored (see SettingsStore::flush).
    virtual void flush() {}
    // Where the slot's own error lines go (see SettingsStore::reportTo).
    virtual void reportTo(Log& /*log*/) {}
};

// A slot in memory: for tests and for runs without a storage.
class MemorySlot final : public SettingsSlot {
public:
    std::optional<std::string> read() override { return text; }
    bool write(const std::string& snapshot) override {
        if (failWrites) return false;
        text = snapshot;
        ++writes;
        return true;
    }
    bool keepAside(const std::string& snapshot) override {
        if (failKeepAside) return false;
        keptAside.push_back(snapshot);
        return true;
    }

    std::optional<std::string> text;
    std::vector<std::string> keptAside;
    bool failWrites = false;
    bool failKeepAside = false;  // a storage with no room for the copy
    int writes = 0;
};

// The settings store held in memory and stored as one snapshot: every write outside a
// transaction, and every outermost transaction, is one replacement of the slot's text, so the
// slot holds the state before the change or after it, never a part of it. When the slot refuses
// a write, one error line says so and the session goes on in memory: a single write is kept
// there, a transaction is dropped whole, and nothing more is written to the slot.
// A damaged snapshot (cut short, changed, a line unreadable) is read key by key: the sound
// lines are used, the others are dropped, and the whole text is kept aside before the slot is
// written again; if it cannot be kept aside, the slot is never written in this session.
class SnapshotSettings final : public SettingsStore {
public:
    explicit SnapshotSettings(std::unique_ptr<SettingsSlot> slot);

    int getInt(const std::string& key, int fallback = 0) override;
    float getFloat(const std::string& key, float fallback = 0) override;
    std::string getString(const std::string& key, const std::string& fallback = "") override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    bool hasKey(const std::string& key) override;
    void deleteKey(const std::string& key) override;
    std::vector<Entry> all() override;
    std::optional<Stored> stored(const std::string& key) override;
    void endOfFrame() override { slot_->endOfFrame(); }
    void reportTo(Log& log) override;
    void flush() override { slot_->flush(); }

    struct Value {
        enum class Type { Int, Float, Text } type = Type::Int;
        long long i = 0;
        double r = 0;
        std::string t;
        bool operator==(const Value&) const = default;
    };
    using Values = std::map<std::string, Value>;

    // The snapshot's text: a header, one line per key, "<type> <key> <value> <check>" with tab
    // separators and tabs, line breaks and backslashes escaped, and an end line with the number
    // of lines and the check of all before it. decode returns nothing for a damaged text.
    static std::string encode(const Values& values);
    static std::optional<Values> decode(const std::string& text);
    struct Reading {
        Values values;       // every line that reads soundly
        std::string damage;  // what was wrong, for the log; empty when the text is whole
    };
    static Reading read(const std::string& text);

protected:
    void beginGroup() override;
    bool endGroup(bool commit) override;

private:
    void put(const std::string& key, Value v);
    bool store();  // false when the slot refused (the session is in memory from then on)
    const Value* find(const std::string& key) const;

    std::unique_ptr<SettingsSlot> slot_;
    Values values_;
    std::vector<Values> groups_;  // the values when each open transaction began
    bool memoryOnly_ = false;     // the slot refused a write
};

}  // namespace cs
