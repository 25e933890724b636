#pragma once
// The animated icon shown while a feedback is sent: it pops in, pulses and sweeps its overlay,
// and shrinks away; every animation on unscaled time, killed together by the view's tween id.
#include <memory>

#include "devconsole/support/SupportTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Wendax::Support {

/// References set in its view: `_root` (the icon's rectangle), `_icon` (the icon image) and
/// `_iconOverlay` (a filled image whose fill amount and direction are animated).
class UploadIconView final : public ::Platform::Component, public IUploadIconView {
public:
    static constexpr float PopDuration = 0.25f;
    static constexpr float IconDelay = 0.1f;

    ::Platform::ObjectRef<::Platform::RectTransform> _root;
    ::Platform::ObjectRef<::Platform::Image> _icon;
    ::Platform::ObjectRef<::Platform::Image> _iconOverlay;

    UploadIconView() = default;
    UploadIconView(const UploadIconView& other) : Component(other), _root(other._root), _icon(other._icon), _iconOverlay(other._iconOverlay) {}

    void Show() override;
    void Hide() override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UploadIconView>(*this); }
    void RemapReferences(const ::Platform::ObjectRemap& remap) override;
    void Awake() override { Initialize(); }
    void OnDestroy() override;

private:
    /// Once: the root at scale zero, the overlay full, the object inactive.
    void Initialize();
    void StartPulse();
    ::Platform::Transform& IconTransform() const;

    bool _inited = false;
};

}  // namespace Wendax::Support
