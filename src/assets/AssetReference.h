#pragma once
// A reference to one asset by its runtime key, as content stores it.
#include <string>

namespace Wendax::Assets {

struct AssetReference {
    std::string RuntimeKey;
};

}  // namespace Wendax::Assets
