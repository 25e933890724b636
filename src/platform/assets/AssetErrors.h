#pragma once
// Errors of the asset store.
#include "platform/core/Errors.h"

namespace Platform::Assets {

/// A key the catalogue does not know, or one that names no asset of the asked type.
PLATFORM_DECLARE_ERROR(InvalidKeyException, SystemException, "Platform.Assets.InvalidKeyException",
                       "No asset has this key.")
/// A catalogue or bundle file that is not what the store writes.
PLATFORM_DECLARE_ERROR(AssetFormatException, FormatException, "Platform.Assets.AssetFormatException",
                       "The content file is not valid.")
/// A bundle that could not be fetched or failed its size or SHA-256 check.
PLATFORM_DECLARE_ERROR(BundleDownloadException, IOException, "Platform.Assets.BundleDownloadException",
                       "The bundle could not be downloaded.")

}  // namespace Platform::Assets
