#pragma once
// The SDK's screens as content documents: the SDK screen "sdk/ui/ZentrikUI", its debug menu
// "sdk/ui/UIZentrikDebugMenu" and the toast "sdk/ui/ZentrikToastUI" (content/sdk/ui/), with the
// component kinds they name.
#include "sdk/ads/ZentrikAssets.h"

namespace ZentrikSdk::SdkUiContent {

constexpr const char* ZentrikUIPath = "sdk/ui/ZentrikUI";
constexpr const char* ToastPath = "sdk/ui/ZentrikToastUI";

/// The kinds "ZentrikUI", "UIZentrikDebugMenu" with its two cards and "UIZentrikToast" with the platform's UI kinds the documents name, and
/// the parts the documents cannot carry (their canvases, the toast's column).
void Register();
/// A template that makes a copy of the document at `path` under the root it is given. A document
/// that is missing or not valid is an error of the build (FileNotFoundException, AssetFormatException).
ZentrikAssets::Template FromContent(const char* path);

}  // namespace ZentrikSdk::SdkUiContent
