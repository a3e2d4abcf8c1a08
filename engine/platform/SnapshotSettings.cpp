/*
 * Keeps the settings as a map in memory and saves them by handing the slot the whole map as one
 * text snapshot with checks in it. Construction reads the slot's text and takes over the entries
 * that can still be read; if anything was damaged, the old text must be kept aside before a new
 * one is written over it. Setters go through put, which stores at once unless a group is open; in
 * that case the end of the outermost group stores one time for the whole group. After a refused
 * write the map carries on without the slot.
 */
#include "engine/platform/SnapshotSettings.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sstream>


namespace cs {

namespace {

// Tabs separate the fields of a line and newlines end it, so neither may appear raw in a key or a
// text. The backslash is doubled so that a text which already holds a backslash and a "t" is not
// read back as a tab.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

std::optional<std::string> unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash with nothing behind it is
        // damage, as is an unknown letter below.
        if (++i == s.size()) return std::nullopt;
        switch (s[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

std::string realText(double r) {
    char buf[40];
    // 17 significant digits bring a double back exactly through strtod; fewer could make a
    // reloaded value differ from the saved one.
    std::snprintf(buf, sizeof buf, "%.17g", r);
    return buf;
}

// Whole-text numbers only: "12abc" is damage, not 12.
std::optional<long long> parseInt(const std::string& s) {
    // strtoll reads an empty text as 0 and leaves end on the terminator, so the test below would
    // let it pass as a number.
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0') return std::nullopt;
    return v;
}

std::optional<double> parseReal(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return v;
}

// Version 2 carries its own checks: each line ends with the check of its text, and an end line
// gives the number of lines and the check of everything before it, so a snapshot cut short
// (a number cut inside, a line lost) or changed is told from a whole one. Version 1, written by
// earlier builds, has neither and is read line by line.
constexpr const char* kHeaderV1 = "casestudio-settings 1";
constexpr const char* kHeader = "casestudio-settings 2";
// Entry lines start with int, float or string, so an end line cannot be taken for one of them.
constexpr const char* kEnd = "end";

// FNV-1a, 32 bits: enough to tell damage from chance, not meant to stop a forger.
uint32_t checkOf(const char* p, size_t n, uint32_t h = 2166136261u) {
    for (size_t i = 0; i < n; ++i) {
        // Plain char may be signed; without the cast, bytes above 0x7f would be widened with their
        // sign and give another check on such platforms.
        h ^= static_cast<unsigned char>(p[i]);
        h *= 16777619u;
    }
    return h;
}

std::string hex(uint32_t v) {
    char buf[9];
    // Padded with zeros to eight digits, the width checkedLine insists on.
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

std::string withCheck(const std::string& line) { return line + "\t" + hex(checkOf(line.data(), line.size())); }

// The line's text without its check, when the check is there and matches.
std::optional<std::string> checkedLine(const std::string& line) {
    // Searched from the end because the entry has tabs of its own. For "int", "vol", "5" and a
    // check, the last tab is at 9 and the line is 18 long, which leaves the 8 digits.
    size_t tab = line.rfind('\t');
    if (tab == std::string::npos || line.size() - tab - 1 != 8) return std::nullopt;
    std::string text = line.substr(0, tab);
    if (line.compare(tab + 1, 8, hex(checkOf(text.data(), text.size()))) != 0) return std::nullopt;
    return text;
}

// "<type>\t<key>\t<value>" into a key and its value.
bool readEntry(const std::string& line, std::string& keyOut, SnapshotSettings::Value& v) {
    size_t a = line.find('\t');
    // Without the guard, npos + 1 would wrap to 0 and the search would start over at the front of
    // the line.
    size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    // Exactly two tabs are allowed, since escape leaves none inside a key or a value.
    if (b == std::string::npos || line.find('\t', b + 1) != std::string::npos) return false;
    std::string type = line.substr(0, a);
    std::optional<std::string> key = unescape(line.substr(a + 1, b - a - 1));
    std::string raw = line.substr(b + 1);
    if (!key) return false;
    if (type == "int") {
        auto i = parseInt(raw);
        if (!i) return false;
        v.type = SnapshotSettings::Value::Type::Int;
        v.i = *i;
    } else if (type == "float") {
        auto r = parseReal(raw);
        if (!r) return false;
        v.type = SnapshotSettings::Value::Type::Float;
        v.r = *r;
    } else if (type == "string") {
        auto t = unescape(raw);
        if (!t) return false;
        v.type = SnapshotSettings::Value::Type::Text;
        v.t = std::move(*t);
    } else {
        return false;
    }
    keyOut = std::move(*key);
    return true;
}

}  // namespace

SnapshotSettings::SnapshotSettings(std::unique_ptr<SettingsSlot> slot) : slot_(std::move(slot)) {
    std::optional<std::string> text = slot_->read();
    if (!text) return;
    Reading r = read(*text);
    values_ = std::move(r.values);
    if (r.damage.empty()) return;
    // What could not be read is kept aside before anything is written over it; where that is
    // not possible, the slot is left as it is and the session goes on in memory.
    const std::string counted = std::to_string(values_.size()) + " value" + (values_.size() == 1 ? "" : "s") + " read";
    if (slot_->keepAside(*text)) {
        reportError("Settings: the stored settings were damaged (" + r.damage + "); a copy of them is kept aside and the " +
                 counted + " from them are used");
        // Must come after keepAside, because it replaces the damaged text in the slot.
        store();  // the repaired save, as the desktop repairs its keys
        return;
    }
    // Makes store skip the slot from now on, so the damaged text there is not overwritten.
    memoryOnly_ = true;
    reportError("Settings: the stored settings were damaged (" + r.damage +
             ") and no copy of them could be kept aside; they are left as they are, the " + counted +
             " from them are used and this session's changes are kept in memory only");
}

std::string SnapshotSettings::encode(const Values& values) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, v] : values) {
        std::string line;
        switch (v.type) {
        case Value::Type::Int: line = "int\t" + escape(key) + "\t" + std::to_string(v.i); break;
        case Value::Type::Float: line = "float\t" + escape(key) + "\t" + realText(v.r); break;
        case Value::Type::Text: line = "string\t" + escape(key) + "\t" + escape(v.t); break;
        }
        out += withCheck(line) + "\n";
    }
    // The last check covers the header and the entry lines but not the end line itself; read
    // computes it over the same stretch.
    return out + kEnd + "\t" + std::to_string(values.size()) + "\t" + hex(checkOf(out.data(), out.size())) + "\n";
}

// Salvages what it can: a bad line is counted and skipped while the others still land in values.
// An empty damage text means the snapshot was whole.
SnapshotSettings::Reading SnapshotSettings::read(const std::string& text) {
    Reading r;
    size_t firstEnd = text.find('\n');
    const std::string header = text.substr(0, firstEnd);
    const bool checked = header == kHeader;
    if (!checked && header != kHeaderV1) {
        r.damage = "not a settings snapshot";
        return r;
    }
    int bad = 0, lines = 0;
    bool ended = false, afterEnd = false, endSound = false;
    size_t at = firstEnd == std::string::npos ? text.size() : firstEnd + 1;
    while (at < text.size()) {
        size_t next = text.find('\n', at);
        const bool whole = next != std::string::npos;  // a last line without its break was cut
        std::string line = text.substr(at, whole ? next - at : std::string::npos);
        const size_t lineStart = at;
        at = whole ? next + 1 : text.size();
        if (ended) {
            afterEnd = true;
            continue;
        }
        if (checked && line.rfind(std::string(kEnd) + "\t", 0) == 0) {
            ended = true;
            // Rebuilds what the end line should say from the lines counted and the bytes before
            // it. Unreadable lines count too, so one altered line leaves the count right but
            // breaks the check, giving "changed; 1 line unreadable".
            const std::string sums = std::to_string(lines) + "\t" + hex(checkOf(text.data(), lineStart));
            endSound = whole && line == std::string(kEnd) + "\t" + sums;
            continue;
        }
        ++lines;
        std::optional<std::string> entry = checked ? checkedLine(line) : std::optional<std::string>(line);
        std::string key;
        Value v;
        // In version 1 a missing line break is the only sign of a number cut from 123 to 12, so
        // such a line is refused even if it parses. Of two lines with the same key the first is
        // kept and the second counts as bad.
        if (!whole || !entry || !readEntry(*entry, key, v) || r.values.count(key)) {
            ++bad;
            continue;
        }
        r.values.emplace(std::move(key), std::move(v));
    }
    std::string damage;
    auto say = [&damage](const std::string& what) { damage += (damage.empty() ? "" : "; ") + what; };
    if (checked && !ended) say("cut short");
    else if (checked && !endSound) say("changed");
    if (afterEnd) say("text after its end");
    if (bad > 0) say(std::to_string(bad) + " line" + (bad == 1 ? "" : "s") + " unreadable");
    r.damage = damage;
    return r;
}

// All or nothing, unlike the constructor: one damaged line rejects the whole snapshot.
std::optional<SnapshotSettings::Values> SnapshotSettings::decode(const std::string& text) {
    Reading r = read(text);
    if (!r.damage.empty()) return std::nullopt;
    return std::move(r.values);
}

const SnapshotSettings::Value* SnapshotSettings::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int SnapshotSettings::getInt(const std::string& key, int fallback) {
    const Value* v = find(key);
    // A value of another type gives the fallback; nothing is converted. Wider numbers are clamped,
    // so a stored 3000000000 comes back as 2147483647 while the map keeps it in full.
    if (!v || v->type != Value::Type::Int) return fallback;
    return static_cast<int>(v->i < INT_MIN ? INT_MIN : v->i > INT_MAX ? INT_MAX : v->i);  // as wide as stored
}

float SnapshotSettings::getFloat(const std::string& key, float fallback) {
    const Value* v = find(key);
    return v && v->type == Value::Type::Float ? static_cast<float>(v->r) : fallback;
}

std::string SnapshotSettings::getString(const std::string& key, const std::string& fallback) {
    const Value* v = find(key);
    return v && v->type == Value::Type::Text ? v->t : fallback;
}

void SnapshotSettings::setInt(const std::string& key, int value) {
    Value v;
    v.type = Value::Type::Int;
    v.i = value;
    put(key, std::move(v));
}

void SnapshotSettings::setFloat(const std::string& key, float value) {
    Value v;
    v.type = Value::Type::Float;
    v.r = value;
    put(key, std::move(v));
}

void SnapshotSettings::setString(const std::string& key, const std::string& value) {
    Value v;
    v.type = Value::Type::Text;
    v.t = value;
    put(key, std::move(v));
}

bool SnapshotSettings::hasKey(const std::string& key) { return find(key) != nullptr; }

void SnapshotSettings::deleteKey(const std::string& key) {
    // Deleting a missing key writes nothing, and inside a group the write is left to endGroup.
    if (values_.erase(key) > 0 && groups_.empty()) store();
}

std::vector<SettingsStore::Entry> SnapshotSettings::all() {
    std::vector<Entry> out;
    for (const auto& [key, v] : values_) {
        switch (v.type) {
        case Value::Type::Int: out.push_back({key, "int", std::to_string(v.i)}); break;
        case Value::Type::Float: {
            char buf[64];
            // Six significant digits, for a readable listing; encode uses realText where the exact
            // value matters.
            std::snprintf(buf, sizeof buf, "%g", v.r);
            out.push_back({key, "float", buf});
            break;
        }
        case Value::Type::Text: out.push_back({key, "string", v.t}); break;
        }
    }
    return out;
}

void SnapshotSettings::put(const std::string& key, Value v) {
    auto it = values_.find(key);
    // Setting a value to what it already is costs no write.
    if (it != values_.end() && it->second == v) return;
    values_[key] = std::move(v);
    if (groups_.empty()) store();  // refused: kept in memory
}

bool SnapshotSettings::store() {
    // Reports success so that groups ended after a refusal still keep their changes in memory.
    // Only the write that is refused returns false.
    if (memoryOnly_) return true;
    if (slot_->write(encode(values_))) return true;
    memoryOnly_ = true;
    reportError("Settings: the browser's storage refused the save; this session's changes are kept in memory only");
    return false;
}

void SnapshotSettings::reportTo(Log& log) {
    SettingsStore::reportTo(log);
    // The slot has error lines of its own and needs the same log.
    slot_->reportTo(log);
}

std::optional<SettingsStore::Stored> SnapshotSettings::stored(const std::string& key) {
    const Value* v = find(key);
    if (!v) return std::nullopt;
    Stored out;
    out.type = v->type == Value::Type::Int ? Stored::Type::Int : v->type == Value::Type::Float ? Stored::Type::Float : Stored::Type::Text;
    out.i = v->i;
    out.r = v->r;
    out.t = v->t;
    return out;
}

// Each open group holds a full copy of the values from before it, so nested groups can be undone
// one by one.
void SnapshotSettings::beginGroup() { groups_.push_back(values_); }

bool SnapshotSettings::endGroup(bool commit) {
    if (groups_.empty()) return false;
    Values before = std::move(groups_.back());
    groups_.pop_back();
    if (!commit) {
        values_ = std::move(before);
        return false;
    }
    // An inner group leaves the write to the outer one, whose rollback would still undo it. An
    // outermost group that set a value from 1 to 2 and back to 1 has nothing to store.
    if (!groups_.empty() || values_ == before) return true;  // kept for the outer transaction
    if (store()) return true;
    values_ = std::move(before);  // dropped whole, as it could not be stored whole
    return false;
}

// The store the game ships, over a slot in memory: for runs and tests that keep no file.
std::unique_ptr<SettingsStore> SettingsStore::openInMemory() {
    return std::make_unique<SnapshotSettings>(std::make_unique<MemorySlot>());
}

}  // namespace cs
