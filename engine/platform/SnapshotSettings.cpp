#include "engine/platform/SnapshotSettings.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sstream>


namespace cs {

namespace {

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
    std::snprintf(buf, sizeof buf, "%.17g", r);
    return buf;
}

// Whole-text numbers only: "12abc" is damage, not 12.
std::optional<long long> parseInt(const std::string& s) {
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

constexpr const char* kHeader = "casestudio-settings 1";

}  // namespace

SnapshotSettings::SnapshotSettings(std::unique_ptr<SettingsSlot> slot) : slot_(std::move(slot)) {
    std::optional<std::string> text = slot_->read();
    if (!text) return;
    if (auto values = decode(*text)) {
        values_ = std::move(*values);
        return;
    }
    slot_->keepAside(*text);
    reportError("Settings: the stored settings could not be read; they are kept aside and a new save is started");
}

std::string SnapshotSettings::encode(const Values& values) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, v] : values) {
        switch (v.type) {
        case Value::Type::Int: out += "int\t" + escape(key) + "\t" + std::to_string(v.i); break;
        case Value::Type::Float: out += "float\t" + escape(key) + "\t" + realText(v.r); break;
        case Value::Type::Text: out += "string\t" + escape(key) + "\t" + escape(v.t); break;
        }
        out += "\n";
    }
    return out;
}

std::optional<SnapshotSettings::Values> SnapshotSettings::decode(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    Values values;
    while (std::getline(in, line)) {
        size_t a = line.find('\t');
        size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos || line.find('\t', b + 1) != std::string::npos) return std::nullopt;
        std::string type = line.substr(0, a);
        std::optional<std::string> key = unescape(line.substr(a + 1, b - a - 1));
        std::string raw = line.substr(b + 1);
        if (!key || values.count(*key)) return std::nullopt;
        Value v;
        if (type == "int") {
            auto i = parseInt(raw);
            if (!i) return std::nullopt;
            v.type = Value::Type::Int;
            v.i = *i;
        } else if (type == "float") {
            auto r = parseReal(raw);
            if (!r) return std::nullopt;
            v.type = Value::Type::Float;
            v.r = *r;
        } else if (type == "string") {
            auto t = unescape(raw);
            if (!t) return std::nullopt;
            v.type = Value::Type::Text;
            v.t = std::move(*t);
        } else {
            return std::nullopt;
        }
        values.emplace(std::move(*key), std::move(v));
    }
    return values;
}

const SnapshotSettings::Value* SnapshotSettings::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int SnapshotSettings::getInt(const std::string& key, int fallback) {
    const Value* v = find(key);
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
    if (values_.erase(key) > 0 && groups_.empty()) store();
}

std::vector<SettingsStore::Entry> SnapshotSettings::all() {
    std::vector<Entry> out;
    for (const auto& [key, v] : values_) {
        switch (v.type) {
        case Value::Type::Int: out.push_back({key, "int", std::to_string(v.i)}); break;
        case Value::Type::Float: {
            char buf[64];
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
    if (it != values_.end() && it->second == v) return;
    values_[key] = std::move(v);
    if (groups_.empty()) store();  // refused: kept in memory
}

bool SnapshotSettings::store() {
    if (memoryOnly_) return true;
    if (slot_->write(encode(values_))) return true;
    memoryOnly_ = true;
    reportError("Settings: the browser's storage refused the save; this session's changes are kept in memory only");
    return false;
}

void SnapshotSettings::reportTo(Log& log) {
    SettingsStore::reportTo(log);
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

void SnapshotSettings::beginGroup() { groups_.push_back(values_); }

bool SnapshotSettings::endGroup(bool commit) {
    if (groups_.empty()) return false;
    Values before = std::move(groups_.back());
    groups_.pop_back();
    if (!commit) {
        values_ = std::move(before);
        return false;
    }
    if (!groups_.empty() || values_ == before) return true;  // kept for the outer transaction
    if (store()) return true;
    values_ = std::move(before);  // dropped whole, as it could not be stored whole
    return false;
}

}  // namespace cs
