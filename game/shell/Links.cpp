/*
 * Looks up addresses in the settings, with the caller's fallback, and hands them to the platform
 * to open.
 */
#include "game/shell/Links.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"

namespace cs::links {

std::string address(Engine& engine, const char* key, const char* fallback) {
    return engine.settings().getString(key, fallback);
}

void open(Engine& engine, const std::string& url) { engine.platform().openAddress(url); }

}  // namespace cs::links
