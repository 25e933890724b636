/*
 * Makes a scene reference reject every candidate, whichever check asks, without looking at it.
 */
#include "assets/AssetReference.h"

namespace Wendax::Assets {

bool AssetReferenceScene::ValidateAsset(const Platform::Assets::Asset*) const { return false; }

bool AssetReferenceScene::ValidateAsset(const std::string&) const { return false; }

}  // namespace Wendax::Assets
