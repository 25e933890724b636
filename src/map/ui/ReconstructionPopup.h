#pragma once
// The panel of the map hub that lists what reconstructing a map object costs against what the
// player owns, buys missing tools, opens recycling and starts the reconstruction. The hub holds
// two: one for simple houses and one for map cells.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "map/ui/MapPins.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/Currency.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"

namespace Game {

class MapObjectsController;

/// One price entry against the player's holdings; gems always read as covered, since the panel
/// tops them up.
class RenovationResourceCell final : public MapUiCopyable<RenovationResourceCell, Platform::Component> {
public:
    RenovationResourceCell() = default;
    /// A copy of the template: its parts and colour; no state, no subscription.
    RenovationResourceCell(const RenovationResourceCell& other)
        : MapUiCopyable(other),
          _icon(other._icon),
          _counter(other._counter),
          _notEnoughColor(other._notEnoughColor),
          _enoughResourcesContainer(other._enoughResourcesContainer),
          _notEnoughResourcesContainer(other._notEnoughResourcesContainer),
          _notEnoughButton(other._notEnoughButton) {}

    /// The colour as six upper-case hexadecimal digits, no alpha.
    static std::string HexRgb(const Platform::Color& color);

    void Initialize(Currency resourceType, std::int32_t value);
    void UpdateState();
    /// The buy button: the tools popup for the missing count; the cell refreshes when it closes.
    void PurchaseResources();

    Currency ResourceType() const { return _resourceType; }
    std::int32_t TargetValue() const { return _targetValue; }
    std::int32_t NotEnoughResourcesCount() const { return _notEnoughResourcesCount; }

    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::Text> _counter;
    Platform::Color _notEnoughColor = Platform::Color::red;
    Platform::ObjectRef<Platform::RectTransform> _enoughResourcesContainer;
    Platform::ObjectRef<Platform::RectTransform> _notEnoughResourcesContainer;
    Platform::ObjectRef<Wendax::UI::WenButton> _notEnoughButton;

protected:
    void Awake() override;
    void OnDestroy() override { _buyClick.Reset(); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    Currency _resourceType = Currency::None;
    std::int32_t _targetValue = 0;
    std::int32_t _notEnoughResourcesCount = 0;
    Platform::Subscription _buyClick;
};

class ReconstructionPopup final : public Platform::Component {
public:
    static constexpr const char* GemsPlacement = "auto_add_gems";
    static constexpr const char* NotEnoughResourcesKey = "not_enough_resources_key";
    static constexpr const char* NotAvailableYetKey = "not_available_yet_key";

    /// Fills the panel for an object: tops gems up to a gem entry, one cell per price entry.
    void Initialize(const std::string& objectId, MapObjectsController& objectsController);
    void Show();
    void Hide();
    /// The renovate button: pays and starts the reconstruction, or the shortage hint.
    void TryRenovate();
    /// The recycling button: the recycling screen, or the not-available hint.
    void OpenRecyclingScreen();
    /// Shade and hand on the renovate button; `callback` once the reconstruction has started.
    void ShowRenovateTutorial(std::function<void()> callback);

    bool IsActive() const { return _isActive; }
    const std::string& ObjectId() const { return _objectId; }
    const std::vector<Platform::ObjectRef<RenovationResourceCell>>& Cells() const { return _cells; }

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker, _closeButton, _renovateButton, _recyclingButton;
    Platform::ObjectRef<Platform::RectTransform> _cellsRoot;
    Platform::ObjectRef<RenovationResourceCell> _cellTemplate;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Raises the gems to `amount` when they are below it ("auto_add_gems"), the HUD's counter
    /// following.
    static void TopUpGems(std::int32_t amount);
    void RebuildCells();

    bool _isActive = false;
    std::string _objectId;
    MapObjectsController* _objectsController = nullptr;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _viewAnimation;
    std::vector<Platform::ObjectRef<RenovationResourceCell>> _cells;
    std::function<void()> _renovateTutorialCallback;
    std::vector<Platform::Subscription> _clicks;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RenovationResourceCell, "Game.RenovationResourceCell")
PLATFORM_TYPE_NAME(Game::ReconstructionPopup, "Game.ReconstructionPopup")
