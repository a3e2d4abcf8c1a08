/*
 * Adds checked reads, error reporting and transactions on top of the virtual store operations. A
 * checked read takes the value from stored(), brings it to the wanted type and range, and writes a
 * repaired value back with setInt or setFloat. Error lines collect in held_ until reportTo
 * supplies a log. A SettingsTransaction pairs one beginGroup with one endGroup, and because
 * endGroup ends the innermost group, nested transactions must end in reverse order of their start.
 */
#include "engine/platform/Settings.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace cs {

SettingsStore::~SettingsStore() {
    for (const std::string& line : held_) std::fprintf(stderr, "%s\n", line.c_str());
}

void SettingsStore::reportTo(Log& log) {
    log_ = &log;
    for (const std::string& line : held_) log.error(line);
    held_.clear();
}

void SettingsStore::reportError(const std::string& line) const {
    if (log_) log_->error(line);
    else held_.push_back(line);
}

namespace {

std::string repaired(const std::string& key, const std::string& was, const std::string& now) {
    return "Settings: \"" + key + "\" held " + was + ", which it may not; it now holds " + now;
}

std::string describe(const SettingsStore::Stored& s) {
    switch (s.type) {
    case SettingsStore::Stored::Type::Int: return std::to_string(s.i);
    case SettingsStore::Stored::Type::Float: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", s.r);
        return buf;
    }
    case SettingsStore::Stored::Type::Text: break;
    }
    return "the text \"" + shownSafely(s.t) + "\"";
}

std::string describe(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// A text that is a whole number and nothing else.
std::optional<long long> parseWhole(const std::string& t) {
    if (t.empty()) return std::nullopt;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(t.c_str(), &end, 10);
    if (errno == ERANGE || *end != '\0') return std::nullopt;
    return v;
}

std::optional<double> parseReal(const std::string& t) {
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // strtod also reads inf and nan and turns 1e999 into infinity; none of them is taken.
    if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

int SettingsStore::getIntWithin(const std::string& key, int fallback, int lo, int hi) {
    std::optional<Stored> s = stored(key);
    if (!s) return fallback;
    std::optional<long long> value;
    switch (s->type) {
    case Stored::Type::Int: value = s->i; break;
    case Stored::Type::Float:
        // The limits keep llround inside long long, whose maximum is about 9.22e18; NaN and
        // infinities leave `value` empty and lead to the fallback.
        if (std::isfinite(s->r)) value = std::llround(std::fmax(-9.2e18, std::fmin(9.2e18, s->r)));
        break;
    case Stored::Type::Text: value = parseWhole(s->t); break;
    }
    // The fallback is clamped like a stored value. Within 0 to 10, a stored real 12.7 rounds to 13
    // and becomes 10.
    long long v = value ? *value : fallback;
    int sound = static_cast<int>(v < lo ? lo : v > hi ? hi : v);
    if (s->type != Stored::Type::Int || sound != s->i) {
        reportError(repaired(key, describe(*s), std::to_string(sound)));
        setInt(key, sound);
    }
    return sound;
}

float SettingsStore::getFloatWithin(const std::string& key, float fallback, float lo, float hi) {
    std::optional<Stored> s = stored(key);
    if (!s) return fallback;
    std::optional<double> value;
    switch (s->type) {
    case Stored::Type::Float:
        if (std::isfinite(s->r)) value = s->r;
        break;
    case Stored::Type::Int: value = static_cast<double>(s->i); break;
    case Stored::Type::Text: value = parseReal(s->t); break;
    }
    double v = value ? *value : fallback;
    float sound = static_cast<float>(v < lo ? lo : v > hi ? hi : v);
    // Compared as floats: a stored double 0.1 differs from 0.1f, and comparing the wider value
    // would report a repair for a sound setting.
    bool same = s->type == Stored::Type::Float && std::isfinite(s->r) && static_cast<float>(s->r) == sound;
    if (!same) {
        reportError(repaired(key, describe(*s), describe(sound)));
        setFloat(key, sound);
    }
    return sound;
}

bool SettingsStore::getFlag(const std::string& key) {
    std::optional<Stored> s = stored(key);
    if (!s) return false;
    // A real 1.0 or the text "1" does not count as set and is replaced by 0.
    if (s->type == Stored::Type::Int && (s->i == 0 || s->i == 1)) return s->i == 1;
    reportError(repaired(key, describe(*s), "0"));
    setInt(key, 0);
    return false;
}

SettingsTransaction SettingsStore::transaction() { return SettingsTransaction(*this); }

SettingsTransaction::SettingsTransaction(SettingsStore& store) : store_(&store) { store_->beginGroup(); }

// The moved-from object gives up the group, so only one of the two ends it.
SettingsTransaction::SettingsTransaction(SettingsTransaction&& other) noexcept : store_(other.store_) {
    other.store_ = nullptr;
}

SettingsTransaction::~SettingsTransaction() {
    if (store_) store_->endGroup(false);
}

bool SettingsTransaction::commit() {
    if (!store_) return false;
    SettingsStore* s = store_;
    // Cleared before the group ends, so that the destructor does not end it again; a second commit
    // returns false.
    store_ = nullptr;
    return s->endGroup(true);
}

}  // namespace cs
