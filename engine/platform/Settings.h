#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cs {

class Log;
class SettingsTransaction;

// The persistent key-value store of integers, real numbers and texts. A key holds one value
// of one type; writing another type replaces it. A write outside a transaction is committed at
// once; the writes inside a transaction are committed together or not at all.
class SettingsStore {
public:
    virtual ~SettingsStore();

    virtual int getInt(const std::string& key, int fallback = 0) = 0;  // a wider value is clamped
    virtual float getFloat(const std::string& key, float fallback = 0) = 0;
    virtual std::string getString(const std::string& key, const std::string& fallback = "") = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual bool hasKey(const std::string& key) = 0;
    virtual void deleteKey(const std::string& key) = 0;

    // Checked reads for values that must lie within bounds. A missing key gives the fallback.
    // A stored value outside [lo, hi], or of another type, is replaced by the nearest sound
    // value (a number in another type converted, anything else the fallback), written back,
    // and reported with one log line.
    int getIntWithin(const std::string& key, int fallback, int lo, int hi);
    float getFloatWithin(const std::string& key, float fallback, float lo, float hi);
    // A flag is set only by the integer 1; any other stored value is replaced by 0.
    bool getFlag(const std::string& key);

    // Groups writes: `auto tx = store.transaction(); ...; tx.commit();`. Rolled back when the
    // transaction ends without commit. Transactions nest: an inner commit keeps its writes for
    // the outer one, an inner roll-back undoes only its own.
    [[nodiscard]] SettingsTransaction transaction();

    struct Entry {
        std::string key;
        std::string type;   // "int", "float" or "string"
        std::string value;  // in text form
    };
    virtual std::vector<Entry> all() = 0;

    // The value of a key exactly as stored.
    struct Stored {
        enum class Type { Int, Float, Text } type = Type::Int;
        long long i = 0;
        double r = 0;
        std::string t;
    };
    virtual std::optional<Stored> stored(const std::string& key) = 0;

    // Run by the engine at the end of every frame: a store that writes behind the frames
    // reports there what its writer could not do.
    virtual void endOfFrame() {}

    // The store the game plays on, over the settings file at path: on the desktop a SQLite
    // database (created when missing) read once into memory and written behind on a thread of
    // its own (see SettingsFileSlot), in the browser a key of the local storage. The file is
    // checked when it is opened: a damaged or foreign file is renamed aside (kept, with the time
    // in its name) and a fresh one started; a file that cannot be written is read into memory
    // and the session goes on there. Each case is reported with one error line.
    static std::unique_ptr<SettingsStore> openFile(const std::string& path);
    // The same store over a slot in memory: nothing is kept after the run.
    static std::unique_ptr<SettingsStore> openInMemory();

    // Where the store's error lines go: the log of the engine that holds it, handed over when the
    // engine takes the store. Lines from before (while the store was opened) are held until then,
    // and written to standard error if no engine ever takes the store.
    virtual void reportTo(Log& log);
    void reportError(const std::string& line) const;
    // Waits until every change made so far is in the store's file (a store written behind hands
    // its changes to a thread of its own; one that writes at once has nothing to wait for).
    virtual void flush() {}

    // The lines held so far (see reportTo), handed over to whoever reports them instead.
    std::vector<std::string> takeHeldLines() { return std::exchange(held_, {}); }

protected:
    Log* log_ = nullptr;
    mutable std::vector<std::string> held_;

    friend class SettingsTransaction;
    virtual void beginGroup() = 0;
    // Ends the innermost group; returns whether its writes are kept.
    virtual bool endGroup(bool commit) = 0;
};

class [[nodiscard]] SettingsTransaction {
public:
    explicit SettingsTransaction(SettingsStore& store);
    SettingsTransaction(SettingsTransaction&& other) noexcept;
    SettingsTransaction(const SettingsTransaction&) = delete;
    SettingsTransaction& operator=(const SettingsTransaction&) = delete;
    SettingsTransaction& operator=(SettingsTransaction&&) = delete;
    ~SettingsTransaction();

    // Returns whether the writes are stored (for an inner transaction: kept for the outer one).
    bool commit();

private:
    SettingsStore* store_;
};

}  // namespace cs
