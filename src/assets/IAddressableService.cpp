/*
 * Supplies the untyped loads by asking for the base asset type and reusing the typed routines. The
 * two key forms await a typed handle and convert it to an untyped one; the reference form hands
 * back the asset itself.
 */
#include "assets/IAddressableService.h"

namespace Wendax::Assets {

Platform::Task<AsyncOperationHandle<>> IAddressableService::LoadAssetAsync(const AssetKey& key, std::string tag,
                                                                          bool allowDownloading, ProgressPtr progress,
                                                                          PolicyPtr policy, Token token) {
    auto loading = LoadTypedAsync<Platform::Assets::Asset>(key, KeyForm::Object, std::move(tag), allowDownloading,
                                                           std::move(progress), std::move(policy), token);
    auto handle = co_await std::move(loading);
    // An error from the guards or the download leaves at the await, before this conversion.
    co_return AsyncOperationHandle<>(handle);
}

Platform::Task<AsyncOperationHandle<>> IAddressableService::LoadAssetAsync(const std::string& key, std::string tag,
                                                                          bool allowDownloading, ProgressPtr progress,
                                                                          PolicyPtr policy, Token token) {
    // The string is wrapped in an AssetKey, while KeyForm::String records what the caller gave.
    auto loading = LoadTypedAsync<Platform::Assets::Asset>(AssetKey(key), KeyForm::String, std::move(tag),
                                                           allowDownloading, std::move(progress), std::move(policy), token);
    auto handle = co_await std::move(loading);
    co_return AsyncOperationHandle<>(handle);
}

Platform::Task<std::shared_ptr<Platform::Assets::Asset>> IAddressableService::LoadAssetAsync(
    const AssetReferencePtr& reference, std::string tag, bool allowDownloading, ProgressPtr progress, PolicyPtr policy,
    Token token) {
    // The explicit type argument selects the template; a plain call with these arguments would
    // pick this non-template overload and recurse without end.
    return LoadAssetAsync<Platform::Assets::Asset>(reference, std::move(tag), allowDownloading, std::move(progress),
                                                   std::move(policy), token);
}

}  // namespace Wendax::Assets
