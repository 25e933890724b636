#include "assets/AssetKey.h"

namespace Wendax::Assets {

std::string AssetKey::ToString() const {
    std::string text;
    for (const auto& key : _keys) text += (text.empty() ? "" : ", ") + key;
    return text;
}

}  // namespace Wendax::Assets
