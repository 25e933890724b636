#pragma once
// The HUD's stack of pending currency pack deliveries below the bucks counter, and the popup that
// skips a delivery's wait for gems. Nothing in the game builds them yet (the deliveries never
// start).
#include <functional>
#include <memory>
#include <vector>

#include "economy/CurrencyPackTransfersController.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/CurrencyPackTransfersData.h"
#include "ui/kit/WenButton.h"
#include "screens/NoticePopups.h"

namespace Platform {
class Canvas;
}

namespace Game {

/// One delivery's card: in full view its currency icon, amount, delivery icon and countdown; as a
/// strip only the icon and the amount on a shorter, paler background.
class CurrencyPackTransferView final : public Platform::Component {
public:
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::LayoutElement> _root;
    Platform::ObjectRef<Platform::RectTransform> _content;
    Platform::ObjectRef<Platform::Graphic> _back, _transferIcon;
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::Text> _amount, _timer;
    Platform::Color _fullViewColor = Platform::Color::white;
    float _fullViewHeight = 150.0f;
    Platform::Color _shortViewColor = Platform::Color::white;
    float _shortViewHeight = 40.0f;

    Platform::Event<CurrencyPackTransferView&> Selected;

    CurrencyPackTransferView() = default;
    /// The look and the parts; no delivery, listener or tween.
    CurrencyPackTransferView(const CurrencyPackTransferView& other);
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<CurrencyPackTransferView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

    void Initialize(const CurrencyPackTransfer& transfer, CurrencyPackTransfersController& controller);
    /// The time left as "HH:MM:SS", "00:00:00" once none is.
    void UpdateTimer();
    void SetIsFullView(bool isFullView, float duration);
    void SetIsFullViewImmediate(bool isFullView);
    /// Grows from `height` and scale 0 to the full view's height and scale 1.
    void Show(float height, float duration, std::function<void(CurrencyPackTransferView&)> callback = {});
    /// Shrinks to scale 0 and `height`, then calls back.
    void Hide(float height, float duration, std::function<void(CurrencyPackTransferView&)> callback);
    void Select() { Selected.Raise(*this); }
    /// The content stretched over the card with the offsets it had when made.
    void SetDefaultContentLayout();
    /// Kills the card's tweens, completing them.
    void KillTweens();

    bool IsFullView() const { return _isFullView; }
    const CurrencyPackTransfer& Transfer() const { return _transfer; }
    Platform::Vector3 CurrencyIconPosition() const;

private:
    /// Anchors the content at its centre keeping its size.
    void CentreContent();
    void SetHeight(float height);
    float Height() const;

    CurrencyPackTransfer _transfer;
    CurrencyPackTransfersController* _controller = nullptr;
    bool _isFullView = true;
    Platform::Vector2 _offsetMin, _offsetMax;
    Platform::Subscription _click;
};

/// The stack: the newest card in full, older ones as strips; a tap on it expands it, a tap
/// elsewhere collapses it. A card opens the skip popup when the stack is expanded or alone.
class CurrencyPackTransferViewsGroup final : public Platform::Component {
public:
    static constexpr float AnimationDuration = 0.2f;
    using RelativePosition = std::function<Platform::Vector2(Platform::RectTransform&)>;

    Platform::ObjectRef<Platform::RectTransform> _packsRoot;
    Platform::ObjectRef<Platform::VerticalLayoutGroup> _packsLayoutGroup;
    Platform::ObjectRef<CurrencyPackTransferView> _packViewTemplate;
    float _expandedPacksSpacing = 10.0f;
    float _collapsedPacksSpacing = -20.0f;

    CurrencyPackTransferViewsGroup() = default;
    /// The parts and the spacings; no cards or listeners.
    CurrencyPackTransferViewsGroup(const CurrencyPackTransferViewsGroup& other);
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<CurrencyPackTransferViewsGroup>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

    void Initialize(CurrencyPackTransfersController& controller, Platform::RectTransform* bindTo, RelativePosition relativePosition);
    void ProcessUpdate();
    void ProcessLateUpdate() { UpdatePosition(); }
    /// Follows the counter when its rectangle moved.
    void UpdatePosition();
    void SetIsExpanded(bool isExpanded);
    void SetIsExpandedImmediate(bool isExpanded);
    void AddPack(const CurrencyPackTransfer& transfer, CurrencyPackTransfersController& controller);
    void RemovePack(CurrencyPackTransferView& pack);
    /// What a tap at the screen point does: unless the skip popup is open, expands the stack when
    /// the point is on it and collapses it otherwise.
    void OnTapStarted(Platform::Vector2 screenPosition);

    const std::vector<CurrencyPackTransferView*>& Packs() const { return _packs; }
    bool IsExpanded() const { return _isExpanded; }
    bool IsInteractable() const { return _isInteractable; }
    bool IsSkipPopupActive() const { return _isSkipPopupActive; }

private:
    CurrencyPackTransferView& CreatePack(const CurrencyPackTransfer& transfer, CurrencyPackTransfersController& controller);
    void OnPackSelected(CurrencyPackTransferView& pack);
    void OnTransferRetrieved(const CurrencyPackTransfer& transfer);
    float Spacing() const;
    void SetSpacing(float spacing);

    CurrencyPackTransfersController* _transfersController = nullptr;
    std::vector<CurrencyPackTransferView*> _packs;
    std::vector<Platform::Subscription> _packSubscriptions;
    bool _isExpanded = false;
    bool _isInteractable = false;
    bool _isSkipPopupActive = false;
    Platform::ObjectRef<Platform::RectTransform> _bindTo;
    Platform::Rect _bindToRect;
    bool _bindToRectKnown = false;
    Platform::Vector2 _bindOffset;
    RelativePosition _relativePositionFunc;
    std::vector<Platform::Subscription> _subscriptions;
};

/// Builds the stack under the HUD, hanging from the bucks counter.
class CurrencyPackTransfersUIController final : public Platform::Component {
public:
    /// The group's template document (content/level_ui/).
    static constexpr const char* GroupPath = "level_ui/CurrencyPackTransferViewsGroup";

    Platform::ObjectRef<Platform::Canvas> _canvas;
    int _defaultSorting = 0;
    int _onTopSorting = 100;

    void Initialize(CurrencyPackTransfersController& controller);
    void Deinit();
    void SetOnTop(bool onTop);
    /// The bottom-right corner of `bindTo`, in this component's space.
    Platform::Vector2 CalculateRelativePosition(Platform::RectTransform& bindTo) const;
    CurrencyPackTransferViewsGroup* Group() const { return _packsGroup.Get(); }

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { Deinit(); }

private:
    Platform::ObjectRef<CurrencyPackTransferViewsGroup> _packsGroup;
};

struct CurrencyPackTransferSkipPopupInput {
    CurrencyPackTransfer Transfer;
    /// The deliveries' controller; the game controller's when none.
    CurrencyPackTransfersController* TransfersController = nullptr;
};

/// Loaded as the scene "CurrencyPackTransferSkipPopup": the delivery's amount, its countdown and
/// the gem price of skipping it, updated each frame. Skipping pays and receives the delivery at
/// once; the popup also closes when the delivery is received otherwise.
class CurrencyPackTransferSkipPopup final
    : public NoticePopup<CurrencyPackTransferSkipPopup, CurrencyPackTransferSkipPopupInput, std::any> {
public:
    using Input = CurrencyPackTransferSkipPopupInput;
    static constexpr const char* SceneName = "CurrencyPackTransferSkipPopup";
    static constexpr const char* Placement = "currency_pack_transfer_skip_popup";

    static void Open(Input input, std::function<void()> closed = {});

    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton, _touchBlocker, _skipButton;
    Platform::ObjectRef<Platform::Text> _amount, _timer, _skipPrice;

    void Update() override;
    void OnDestroy() override;
    /// Pays the price of the moment and, once paid, receives the delivery and closes.
    void Skip();

protected:
    void OnLoaded(const Input& parameters) override;

private:
    void UpdateValues();
    /// The gems for the time left, 0 once due; -1 (logged) when the currency cannot be skipped.
    std::int32_t SkipPrice() const;

    CurrencyPackTransfer _transfer;
    CurrencyPackTransfersController* _controller = nullptr;
    bool _loaded = false;
    Platform::Subscription _retrieved, _skipClick;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::CurrencyPackTransferView, "Game.CurrencyPackTransferView")
PLATFORM_TYPE_NAME(Game::CurrencyPackTransferViewsGroup, "Game.CurrencyPackTransferViewsGroup")
PLATFORM_TYPE_NAME(Game::CurrencyPackTransfersUIController, "Game.CurrencyPackTransfersUIController")
PLATFORM_TYPE_NAME(Game::CurrencyPackTransferSkipPopup, "Game.CurrencyPackTransferSkipPopup")
