#pragma once
// The pieces of the pack-opening screen: the multiple-open buttons (OpenInventoryPackButton in
// OpenInventoryPack_OpenButtons), one held pack type of the pack row (OpenPack_PackInfo) and the
// information panel (InventoryPackPopupInfo).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/InventoryPackType.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// One multiple-open button: "<open_key text> 5X" style count text and a fade when too few are held.
class OpenInventoryPackButton : public Platform::Component {
public:
    OpenInventoryPackButton() = default;
    OpenInventoryPackButton(const OpenInventoryPackButton& other);

    std::int32_t Count() const { return _count; }
    /// Writes the text: "{0}X{1}" with, on the main button, the localized "open_key" and a space.
    void SetCount(std::int32_t count);
    bool IsMain() const { return _isMain; }
    /// The main or the secondary width; the height stays.
    void SetSizeStatus(bool isMain);
    /// Faded: the overlay shows and the button cannot be pressed.
    void SetFadeStatus(bool faded);
    Wendax::UI::WenButton* Button() const { return _button.Get(); }

    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::Text> _countText;
    Platform::ObjectRef<Platform::Image> _fade;
    float _mainButtonWidth = 380.0f;
    float _secondaryButtonWidth = 240.0f;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<OpenInventoryPackButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::int32_t _count = 0;
    bool _isMain = false;
};

/// The row of multiple-open buttons, made from a template.
class OpenInventoryPack_OpenButtons : public Platform::Component {
public:
    static const std::vector<std::int32_t>& DefaultCounts();

    OpenInventoryPack_OpenButtons() = default;
    OpenInventoryPack_OpenButtons(const OpenInventoryPack_OpenButtons& other);

    /// One button per count in the container, the first the main one; a list that is empty or
    /// longer than 3 gives the defaults 1, 5, 10.
    void CreateButtons(const std::vector<std::int32_t>& counts);
    /// Fades every button whose count is above the packs held.
    void UpdateButtons(std::int32_t count);
    /// Shows or hides the container.
    void SetEnabled(bool enabled);
    const std::vector<Platform::ObjectRef<OpenInventoryPackButton>>& Buttons() const { return _buttons; }
    /// A click with the button's count.
    Platform::Event<std::int32_t>& OnButtonClick() { return _onButtonClick; }

    Platform::ObjectRef<OpenInventoryPackButton> _buttonTemplate;
    Platform::ObjectRef<Platform::RectTransform> _container;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<OpenInventoryPack_OpenButtons>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::vector<Platform::ObjectRef<OpenInventoryPackButton>> _buttons;
    std::vector<Platform::Subscription> _clicks;
    Platform::Event<std::int32_t> _onButtonClick;
};

/// One held pack type in the pack row with its count.
class OpenPack_PackInfo : public Platform::Component {
public:
    static constexpr float SelectedIconScale = 1.25f;

    OpenPack_PackInfo() = default;
    OpenPack_PackInfo(const OpenPack_PackInfo& other);

    /// The type and its big icon from the pack descriptors.
    void Init(InventoryPackType packType);
    /// The count of the type among the player's packs, written to the count text.
    void RebuildPackInfo();
    /// The icon scaled up when selected.
    void SetSelected(bool selected);
    void SetInteractable(bool value);
    InventoryPackType PackType() const { return _packType; }
    std::int32_t Count() const { return _count; }
    void SetCount(std::int32_t count);
    std::shared_ptr<const Platform::Sprite> Sprite() const;
    Platform::Event<OpenPack_PackInfo&>& OnSelect() { return _onSelect; }

    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::Text> _countText;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<OpenPack_PackInfo>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    InventoryPackType _packType = InventoryPackType::None;
    std::int32_t _count = 0;
    Platform::Event<OpenPack_PackInfo&> _onSelect;
    Platform::Subscription _click;
};

/// The information panel: shown with the animated element on its object; its OK button hides it,
/// then Close is raised and the panel destroys itself.
class InventoryPackPopupInfo : public Platform::Component {
public:
    InventoryPackPopupInfo() = default;
    InventoryPackPopupInfo(const InventoryPackPopupInfo& other);

    /// Prepares and plays the element's show animation.
    void Initialize();
    void Hide();
    /// Kills the tweens whose id is the panel.
    void KillTweens();
    Platform::Event<>& Close() { return _close; }

    Platform::ObjectRef<Wendax::UI::WenButton> _okButton;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InventoryPackPopupInfo>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override { KillTweens(); }

private:
    Wendax::UI::UIBaseAnimatedElement* Element() const;

    Platform::Event<> _close;
    Platform::Subscription _ok;
    bool _hiding = false;
};

}  // namespace Game
