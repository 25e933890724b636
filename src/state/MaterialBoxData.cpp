#include "state/MaterialBoxData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/data/Members.h"

namespace Game {

std::int32_t MaterialBoxData::Capacity() const {
    using Limits = std::numeric_limits<std::int32_t>;
    double value = At(3);
    if (std::isnan(value)) return 0;
    // Outside data beyond the int32 range saturates rather than overflowing.
    return static_cast<std::int32_t>(std::nearbyint(std::clamp<double>(value, Limits::min(), Limits::max())));
}

void MaterialBoxData::Describe(Platform::Members<MaterialBoxData>& m) { m.Base<PositionedGuidData>(); }

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::MaterialBoxData);
