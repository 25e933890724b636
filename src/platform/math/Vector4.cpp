/*
 * Normalises through the shared template, which yields zero for lengths up to 1e-5.
 */
#include "platform/math/Vector4.h"

#include "platform/math/VectorOps.h"

namespace Platform {

Vector4 Vector4::Normalized() const { return Detail::NormalizedOf(*this); }

}  // namespace Platform
