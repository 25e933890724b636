#pragma once
// The level HUD's pin maker: every screen pin comes from its kind's template under the manager,
// one list per kind, and each frame pins of one kind that overlap on the canvas push apart.
#include <vector>

#include "gameplay/customisation/UiPin.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

/// Scene component of the level canvas; main thread. Pins are never removed from the lists.
class PinManager : public Platform::Component {
public:
    /// Where the templates sit below the manager's object.
    static constexpr const char* UiPinTemplateName = "UiPinTemplate";
    static constexpr const char* UiRoomPinTemplateName = "UiRoomPinTemplate";
    static constexpr const char* UiOfficePinTemplateName = "UiOfficePinTemplate";

    PinManager() = default;
    /// A copy takes the templates and settings, not the pins.
    PinManager(const PinManager& other);

    /// Null (logged) when the kind has no template.
    UiPin* NewUiPin(Platform::Vector3 linkToPos);
    UiRoomPin* NewUiRoomPin(Platform::Vector3 linkToPos);
    UiOfficePin* NewUiOfficePin(Platform::Vector3 linkToPos);

    using PinList = std::vector<Platform::ObjectRef<ScreenPin>>;
    const PinList& AllPins() const { return _allPins; }
    const PinList& AllRoomPins() const { return _allRoomPins; }
    const PinList& AllOfficePins() const { return _allOfficePins; }

    /// One push over a list: every pair of active pins closer than `minDistance` on the canvas
    /// (as placed last frame) gets `speed` × half the overlap added to their offsets, one each
    /// way; pins at one point are not pushed.
    static void SeparatePins(const std::vector<IUIPin*>& pins, float minDistance, float speed);

    Platform::ObjectRef<UiPin> _uiPinTemplate;
    Platform::ObjectRef<UiRoomPin> _uiRoomPinTemplate;
    Platform::ObjectRef<UiOfficePin> _uiOfficePinTemplate;
    float _minRoomPinDist = 150.0f;
    float _pinRoomOffsetSpeed = 0.1f;
    float _minPinDist = 150.0f;
    float _pinOffsetSpeed = 0.1f;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<PinManager>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Update() override;

private:
    template <class T>
    T* NewPin(const Platform::ObjectRef<T>& pinTemplate, const char* kind, PinList& list, Platform::Vector3 linkToPos);
    void Separate(const PinList& list, float minDistance, float speed);

    PinList _allPins;
    PinList _allRoomPins;
    PinList _allOfficePins;
    std::vector<IUIPin*> _scratch;
};

/// The level canvas's pin manager from its content: the "PinManager" object with the three pin
/// templates below it gets its components and becomes the HUD's pin manager. A missing template
/// is logged and that kind of pin is not made.
namespace PinManagerTemplate {
void Install(Platform::GameObject& levelCanvasRoot);
}

}  // namespace Game
