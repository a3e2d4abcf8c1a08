#pragma once
#include <type_traits>
#include <utility>

#include "engine/runtime/Engine.h"

namespace cs {

// A class-wide value of which every running engine holds its own copy: declared as a static
// member (`static PerEngine<Ref<SoundManager>> instance;`), it holds nothing itself. The value
// lives in an engine's services under this object's address, so each engine starts with a
// default-made one and never sees another's: `SoundManager::instance.in(engine())` from a
// component reads the one of the component's own engine.
template <class T>
class PerEngine {
public:
    constexpr PerEngine() = default;
    PerEngine(const PerEngine&) = delete;
    PerEngine& operator=(const PerEngine&) = delete;

    T& in(Engine& engine) const { return engine.services().template slot<T>(this); }
};

}  // namespace cs
