#pragma once
// Short messages of the SDK on a persistent toast view, made on first use from its template.
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/ObjectRef.h"
#include "sdk/ads/ZentrikAssets.h"
#include "sdk/ui/UIZentrikToast.h"

namespace ZentrikSdk {

/// Static, main thread. An empty template leaves toasts unavailable.
class ZentrikToast {
public:
    static constexpr const char* ObjectName = "[ZentrikToastUI]";

    /// Once while not loaded: the view from the template, kept across scene loads.
    static void Prepare();
    static void Show(const std::string& text, float duration, Platform::Color color, ToastPosition position);
    static void Dismiss();

    static bool IsLoaded();
    /// The view; null before Prepare, without a template, or after the view was destroyed.
    static UIZentrikToast* View();
    /// The toast's template (by default the document "sdk/ui/ZentrikToastUI").
    static ZentrikAssets::Template& Toast();
    /// The view went: the next toast makes a new one.
    static void OnViewDestroyed();
};

}  // namespace ZentrikSdk
