#include "sdk/paint/DiscStamp.h"

#include <cmath>

namespace cs::paint {

int discHalfWidth(int radius, int dy) {
    const long long room = static_cast<long long>(radius) * radius - static_cast<long long>(dy) * dy;
    if (room <= 0) return -1;
    // Largest dx with dx * dx <= room - 1, from a float guess corrected in integers.
    long long dx = static_cast<long long>(std::sqrt(static_cast<double>(room - 1)));
    while (dx * dx > room - 1) --dx;
    while ((dx + 1) * (dx + 1) <= room - 1) ++dx;
    return static_cast<int>(dx);
}

}  // namespace cs::paint
