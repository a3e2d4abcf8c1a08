#include "engine/ui/EventSystem.h"

namespace cs {

void EventSystem::process(Engine&) {}

}  // namespace cs
