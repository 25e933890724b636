#pragma once
// The developer controls panel of development builds, as the HUD holds it: four buttons that ask
// the running level to complete its stage. The HUD hides it when it is set up and flips it
// between shown and hidden on request.
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/kit/WenButton.h"

namespace Wendax {

/// Each button, once the component starts, completes the running level's stage with its key
/// (`_completeStage` Space, `_v1` to `_v3` Digit1 to Digit3); without a running level a click
/// does nothing. Main thread.
class DebugControls : public Platform::Component {
public:
    DebugControls() = default;
    /// The button references only: the copy starts on its own.
    DebugControls(const DebugControls& other);
    DebugControls& operator=(const DebugControls&) = delete;

    /// The scene type "DebugControls" with its four button fields.
    static void RegisterType();

    Platform::ObjectRef<UI::WenButton> _completeStage;
    Platform::ObjectRef<UI::WenButton> _v1;
    Platform::ObjectRef<UI::WenButton> _v2;
    Platform::ObjectRef<UI::WenButton> _v3;

protected:
    void Start() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DebugControls>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    static void Complete(Platform::KeyCode key);

    std::vector<Platform::Subscription> _clicks;
};

}  // namespace Wendax

PLATFORM_TYPE_NAME(Wendax::DebugControls, "Wendax.DevConsole.DebugControls")
