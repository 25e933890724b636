#pragma once
// The one bound on how deeply objects and arrays nest in the stored forms.
#include <cstddef>

namespace Platform {

/// Deepest nesting of objects and arrays, the outermost counting as level 1, that every reader
/// and writer accepts, of JSON text and of BSON alike: whatever one form reads, the other can
/// write. Copying and writing documents recurse, so hostile input must not nest without bound.
inline constexpr std::size_t MaxNestingDepth = 256;

}  // namespace Platform
