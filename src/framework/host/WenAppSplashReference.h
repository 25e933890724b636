#pragma once
// The splash view a game hands to the splash controller.
#include <cstddef>
#include <memory>

#include "framework/host/WenAppSplash.h"
#include "framework/host/WenAppSplashTemplate.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax {

/// Either a view that is part of a loaded scene (used as it is) or a template asset that belongs
/// to no scene (copied when used). Converts from both, so callers pass whichever they hold.
class WenAppSplashReference {
public:
    WenAppSplashReference() = default;
    WenAppSplashReference(std::nullptr_t) {}                  // NOLINT(google-explicit-constructor)
    WenAppSplashReference(WenAppSplash* view) : _view(view) {}  // NOLINT(google-explicit-constructor)
    WenAppSplashReference(WenAppSplash& view) : _view(&view) {}  // NOLINT(google-explicit-constructor)
    WenAppSplashReference(std::shared_ptr<WenAppSplashTemplate> asset)  // NOLINT(google-explicit-constructor)
        : _template(std::move(asset)) {}

    /// A live view or a template that was not destroyed.
    bool IsSet() const { return _view.IsAlive() || IsLiveTemplate(); }
    const std::shared_ptr<WenAppSplashTemplate>& Template() const { return _template; }

    /// The view to show: the scene view itself, or a new copy of the template; null when unset.
    WenAppSplash* Acquire() const {
        if (_view.IsAlive()) return _view.Get();
        return IsLiveTemplate() ? _template->Instantiate() : nullptr;
    }

private:
    bool IsLiveTemplate() const { return Tovik::ScriptableAsset::IsAlive(_template.get()); }

    Platform::ObjectRef<WenAppSplash> _view;
    std::shared_ptr<WenAppSplashTemplate> _template;
};

}  // namespace Wendax
