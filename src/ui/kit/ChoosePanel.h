#pragma once
// A panel of one icon per variant object that reports which one the player picks.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/WenButton.h"

namespace Wendax::UI {

/// One variant's cell: a frame, a button and the icon copy of the variant.
class ChoosePanelItem : public Platform::Component {
public:
    /// Turns the copied object into an icon fitted to the icon rectangle with the additional
    /// rotation. The catalogue, above the kit, installs the real preparation; without one the
    /// copy only takes the rotation.
    using IconPreparer =
        std::function<void(Platform::GameObject& icon, Platform::RectTransform& parent, int sortingOrder,
                           Platform::Quaternion additionalRotation)>;
    static void SetIconPreparer(IconPreparer preparer);
    static bool HasIconPreparer();
    /// -30° about x, then -45° about y.
    static Platform::Quaternion IconDefaultRotation();

    ChoosePanelItem() = default;
    ChoosePanelItem(const ChoosePanelItem& other)
        : Component(other), _stroke(other._stroke), _button(other._button), _objectIcon(other._objectIcon) {}

    Platform::Event<ChoosePanelItem&>& OnSelected() { return _onSelected; }
    /// White and 322.7 high when selected, else the recorded colour and 297.7.
    void Select(bool selected);
    /// A free, active copy of `src` under the icon rectangle, prepared as an icon.
    void CreateObjectIcon(const Platform::GameObject& src);
    Platform::RectTransform* RectTransform() const { return _objectIcon.Get(); }
    Platform::GameObject* Content() const { return _content.Get(); }

    void SetParts(Platform::Image* stroke, WenButton* button, Platform::RectTransform* objectIcon) {
        _stroke = stroke;
        _button = button;
        _objectIcon = objectIcon;
    }

protected:
    void Awake() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ChoosePanelItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_stroke);
        remap.Remap(_button);
        remap.Remap(_objectIcon);
    }

private:
    Platform::ObjectRef<Platform::Image> _stroke;
    Platform::ObjectRef<WenButton> _button;
    Platform::ObjectRef<Platform::RectTransform> _objectIcon;
    Platform::Event<ChoosePanelItem&> _onSelected;
    Platform::Color _strokeColor;
    Platform::Color _strokeSelectColor{1, 1, 1, 1};
    Platform::ObjectRef<Platform::GameObject> _content;
    Platform::Subscription _click;
};

/// Fills its items from an inactive template, one per variant; a pick selects that item only
/// and raises OnItemSelected with its index.
class ChoosePanel : public Platform::Component {
public:
    ChoosePanel() = default;
    ChoosePanel(const ChoosePanel& other) : Component(other), _itemTemplate(other._itemTemplate) {}

    void InitPanel(const std::vector<Platform::GameObject*>& variants);
    void Show() { GetGameObject().SetActive(true); }
    void Hide() { GetGameObject().SetActive(false); }
    Platform::Event<int>& OnItemSelected() { return _onItemSelected; }
    void SetItemTemplate(Platform::GameObject* itemTemplate) { _itemTemplate = itemTemplate; }
    std::size_t ItemCount() const { return _items.size(); }
    ChoosePanelItem* Item(std::size_t index) const { return _items[index].item.Get(); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ChoosePanel>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_itemTemplate); }

private:
    void Selected(ChoosePanelItem& chosen);

    struct Entry {
        Platform::ObjectRef<ChoosePanelItem> item;
        Platform::Subscription selected;
    };
    Platform::ObjectRef<Platform::GameObject> _itemTemplate;
    std::vector<Entry> _items;
    Platform::Event<int> _onItemSelected;
};

}  // namespace Wendax::UI
