/*
 * Keeps a reference to one load at a time: Asset reads the result through _result, ReleaseAsset
 * clears it together with the handle, and RequireNoLoad refuses a new load while the handle is
 * valid.
 */
#include "platform/assets/AssetReference.h"

#include "platform/core/AsciiText.h"

namespace Platform::Assets {

bool AssetReference::RuntimeKeyIsValid() const { return AsciiText::IsPlainName(_guid); }

std::shared_ptr<Assets::Asset> AssetReference::Asset() const { return _result ? _result() : nullptr; }

void AssetReference::ReleaseAsset() {
    // Release throws for a handle that is no longer valid, so one already given back elsewhere is
    // only dropped.
    if (_handle.IsValid()) AssetSystem::Release(_handle);
    _handle = {};
    _result = nullptr;
}

bool AssetReference::ValidateAsset(const Assets::Asset*) const { return true; }

bool AssetReference::ValidateAsset(const std::string&) const { return true; }

void AssetReference::RequireNoLoad() const {
    if (_handle.IsValid())
        throw InvalidOperationException("The reference to '" + _guid + "' already holds a load; release it first.");
}

}  // namespace Platform::Assets
