/*
 * Builds the clickable pieces of the pack-opening screen and turns their presses into events the
 * screen listens to. The row of open buttons clones one template per count and raises the count of
 * the clicked clone; a pack entry shows how many packs of its type are held and raises itself when
 * pressed. The information panel plays its element in and out, then raises its close event and
 * destroys itself. Copying a component carries over only its references and widths, so counts,
 * flags and subscriptions start fresh in each clone and have to be set after cloning.
 */
#include "decor/OpenInventoryPackParts.h"

#include <algorithm>

#include "decor/DecorViewHelpers.h"
#include "economy/Descriptors.h"
#include "economy/EntityViews.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"
#include "services/localization/LocalizationService.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

using DecorViews::SetShown;

/// The localized "open_key"; the key itself while the localization service is not ready.
std::string OpenText() {
    constexpr const char* Key = "open_key";
    auto& localization = Wendax::Localization::LocalizationService::Instance();
    return localization.IsReady() ? localization.GetLocalizedString(Key) : std::string(Key);
}

}  // namespace

// The count and the main flag are left at their defaults, so a clone needs SetSizeStatus and
// SetCount before it shows anything useful.
OpenInventoryPackButton::OpenInventoryPackButton(const OpenInventoryPackButton& other)
    : Component(other),
      _button(other._button),
      _countText(other._countText),
      _fade(other._fade),
      _mainButtonWidth(other._mainButtonWidth),
      _secondaryButtonWidth(other._secondaryButtonWidth) {}

// Each reference copied by the copy constructor has to be remapped here too; one left out would go
// on naming the template's object.
void OpenInventoryPackButton::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_countText);
    remap.Remap(_fade);
}

void OpenInventoryPackButton::SetCount(std::int32_t count) {
    _count = count;
    // The main button reads the open text, a space and "X5" for a count of 5; a secondary one
    // reads just "X5". The text depends on the main flag, so SetSizeStatus has to run before
    // SetCount.
    if (auto* text = _countText.Get()) text->SetText((_isMain ? OpenText() + " " : std::string()) + "X" + std::to_string(count));
}

void OpenInventoryPackButton::SetSizeStatus(bool isMain) {
    _isMain = isMain;
    if (auto* rect = GetComponent<Platform::RectTransform>()) {
        auto size = rect->SizeDelta();
        size.x = isMain ? _mainButtonWidth : _secondaryButtonWidth;
        rect->SetSizeDelta(size);
    }
}

void OpenInventoryPackButton::SetFadeStatus(bool faded) {
    SetShown(_fade, faded);
    if (auto* button = _button.Get()) button->SetInteractable(!faded);
}

const std::vector<std::int32_t>& OpenInventoryPack_OpenButtons::DefaultCounts() {
    // A static list, so the reference that CreateButtons binds to it stays valid.
    static const std::vector<std::int32_t> counts{1, 5, 10};
    return counts;
}

OpenInventoryPack_OpenButtons::OpenInventoryPack_OpenButtons(const OpenInventoryPack_OpenButtons& other)
    : Component(other), _buttonTemplate(other._buttonTemplate), _container(other._container) {}

void OpenInventoryPack_OpenButtons::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_buttonTemplate);
    remap.Remap(_container);
}

// New buttons are appended to the row, so a second call would add to the earlier ones instead of
// replacing them.
void OpenInventoryPack_OpenButtons::CreateButtons(const std::vector<std::int32_t>& counts) {
    auto* prototype = _buttonTemplate.Get();
    if (!prototype) return;
    const auto& used = counts.empty() || counts.size() > 3 ? DefaultCounts() : counts;
    auto* parent = _container ? &_container->GetTransform() : nullptr;
    for (std::size_t i = 0; i < used.size(); ++i) {
        auto& button = Platform::Object::Instantiate(*prototype, parent);
        button.GetGameObject().SetActive(true);
        // Size status first: SetCount reads the main flag it sets.
        button.SetSizeStatus(i == 0);
        button.SetCount(used[i]);
        if (auto* wenButton = button.Button()) {
            // Copied for the handler, which runs long after the list of counts may be gone.
            const auto count = used[i];
            _clicks.push_back(wenButton->OnClick().Subscribe([this, count] { _onButtonClick.Raise(count); }));
        }
        _buttons.emplace_back(&button);
    }
    // The template is hidden once the clones exist; they are activated one by one above, so its
    // own state does not matter to them.
    prototype->GetGameObject().SetActive(false);
    if (auto* container = _container.Get()) Platform::LayoutRebuilder::MarkLayoutForRebuild(*container);
}

void OpenInventoryPack_OpenButtons::UpdateButtons(std::int32_t count) {
    // With 7 packs held, the buttons for 1 and 5 stay usable and the one for 10 fades. A count
    // equal to the packs held is still allowed.
    for (auto& button : _buttons)
        if (auto* target = button.Get()) target->SetFadeStatus(target->Count() > count);
}

void OpenInventoryPack_OpenButtons::SetEnabled(bool enabled) {
    if (auto* container = _container.Get()) container->GetGameObject().SetActive(enabled);
}

OpenPack_PackInfo::OpenPack_PackInfo(const OpenPack_PackInfo& other)
    : Component(other), _icon(other._icon), _countText(other._countText), _button(other._button) {}

void OpenPack_PackInfo::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_icon);
    remap.Remap(_countText);
    remap.Remap(_button);
}

// The entry passes itself along, so one handler can serve the whole row and still know which type
// was pressed.
void OpenPack_PackInfo::Awake() {
    if (auto* button = _button.Get()) _click = button->OnClick().Subscribe([this] { _onSelect.Raise(*this); });
}

void OpenPack_PackInfo::Init(InventoryPackType packType) {
    _packType = packType;
    if (auto* icon = _icon.Get()) {
        const auto* library = ResourcesLibrary::Instance();
        const auto* descriptor = library ? library->GetInventoryPackDescriptor(packType) : nullptr;
        // A missing library or descriptor clears the icon, so the template's picture does not stay
        // on an entry of another type.
        icon->SetSprite(descriptor ? NamedSprite(descriptor->bigIcon) : nullptr);
    }
}

void OpenPack_PackInfo::RebuildPackInfo() {
    std::int32_t count = 0;
    if (auto* save = GameSaveData::Instance()) {
        const auto& packs = save->Inventory.Packs();
        // The save lists packs one by one, so the count is the number of equal elements: a list of
        // A, B, A gives 2 for A. Without a save the entry shows 0.
        count = static_cast<std::int32_t>(std::count(packs.begin(), packs.end(), _packType));
    }
    SetCount(count);
}

// Changes just the entry's number and text, not the save; the next RebuildPackInfo overwrites it.
void OpenPack_PackInfo::SetCount(std::int32_t count) {
    _count = count;
    if (auto* text = _countText.Get()) text->SetText(std::to_string(count));
}

void OpenPack_PackInfo::SetSelected(bool selected) {
    const float scale = selected ? SelectedIconScale : 1.0f;
    if (auto* icon = _icon.Get()) icon->GetTransform().SetLocalScale({scale, scale, scale});
}

void OpenPack_PackInfo::SetInteractable(bool value) {
    if (auto* button = _button.Get()) button->SetInteractable(value);
}

std::shared_ptr<const Platform::Sprite> OpenPack_PackInfo::Sprite() const {
    auto* icon = _icon.Get();
    return icon ? icon->GetSprite() : nullptr;
}

InventoryPackPopupInfo::InventoryPackPopupInfo(const InventoryPackPopupInfo& other) : Component(other), _okButton(other._okButton) {}

void InventoryPackPopupInfo::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_okButton); }

void InventoryPackPopupInfo::Awake() {
    if (auto* button = _okButton.Get()) _ok = button->OnClick().Subscribe([this] { Hide(); });
}

Wendax::UI::UIBaseAnimatedElement* InventoryPackPopupInfo::Element() const { return GetComponent<Wendax::UI::UIBaseAnimatedElement>(); }

void InventoryPackPopupInfo::Initialize() {
    if (auto* element = Element()) {
        element->Prepare();
        element->AnimateIn(0.0f, {});
    }
}

// The flag lets the first call through and drops later ones, so a second press during the hide
// animation cannot raise the event or destroy the panel twice.
void InventoryPackPopupInfo::Hide() {
    if (_hiding) return;
    _hiding = true;
    // The event is raised before the destruction because it is a member of the panel. Without an
    // animated element this runs at once.
    auto finish = [this] {
        _close.Raise();
        Platform::Object::Destroy(&GetGameObject());
    };
    if (auto* element = Element()) element->AnimateOut(0.0f, finish);
    else finish();
}

void InventoryPackPopupInfo::KillTweens() { Platform::Tweening::Tweens::Kill(this); }

}  // namespace Game
