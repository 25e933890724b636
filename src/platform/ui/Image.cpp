/*
 * Clamps on writing, so 1.5 is stored as 1.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"

namespace Platform {

void Image::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

}  // namespace Platform
