#pragma once
// Where a text sits in its rectangle: a row (upper, middle, lower) by a column (left, centre, right).
#include "platform/text/TextAnchor.h"

namespace Wendax::Localization {

using TextAnchor = Platform::TextAnchor;

}  // namespace Wendax::Localization
