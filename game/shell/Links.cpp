#include "game/shell/Links.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"

namespace cs::links {

std::string address(const char* key, const char* fallback) { return Engine::current().settings().GetString(key, fallback); }

void open(const std::string& url) { Engine::current().platform().OpenURL(url); }

}  // namespace cs::links
