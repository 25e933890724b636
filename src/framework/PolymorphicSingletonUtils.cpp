#include "framework/PolymorphicSingletonUtils.h"

#include "platform/core/Errors.h"

namespace Wendax {

void PolymorphicSingletonUtils::Check(bool present, bool allowNull, const Platform::Type& requested) {
    if (present || allowNull) return;
    throw Platform::NullReferenceException("Failed to create singleton instance of " + requested.FullName() + ".");
}

namespace Detail {

void ThrowNotCacheType(const Platform::Type& cacheType) {
    throw Platform::InvalidCastException("The singleton instance is not a " + cacheType.FullName() + ".");
}

}  // namespace Detail

}  // namespace Wendax
