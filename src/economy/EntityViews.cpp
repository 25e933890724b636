/*
 * Fills the reward views from content, mostly inside their constructors. A lookup that finds
 * nothing leaves the fields at their defaults, so a view can be built and still be empty. Picture,
 * energy, described, avatar and cup views are complete once constructed. Texture views go through
 * Follow, which takes the texture at once or waits for the icon's load and then raises Loaded.
 */
#include "economy/EntityViews.h"

#include "economy/Descriptors.h"
#include "economy/EconomyLinks.h"
#include "economy/EnergyLibrary.h"
#include "economy/EntityViewsLibrary.h"
#include "platform/core/Console.h"
#include "state/HashedString.h"

namespace Game {

SpritePtr NamedSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    return std::make_shared<const Platform::Sprite>(name, Platform::Rect(0.0f, 0.0f, 1.0f, 1.0f));
}

ResourceEntityView::ResourceEntityView(const std::string& id, std::int32_t amount) {
    const auto currency = CurrencyInfo::ParseDefined(id);
    const auto* library = ResourcesLibrary::Instance();
    if (!currency || !library) return;
    const auto* pack = library->GetResourceDescriptor(*currency, amount);
    if (!pack) return;
    _icon = NamedSprite(pack->bigIcon);
    _iconOutlined = NamedSprite(pack->bigIconOutlined);
    _entity2DView = pack->resource2DObject;
    _entity3DView = pack->resource3DObject;
    _shineColor = pack->shineColor;
}

ItemsPackEntityView::ItemsPackEntityView(const std::string& id) {
    const auto packType = InventoryPackTypeInfo::ParseDefined(id);
    const auto* library = ResourcesLibrary::Instance();
    if (!packType || !library) return;
    const auto* pack = library->GetInventoryPackDescriptor(*packType);
    if (!pack) return;
    _icon = NamedSprite(pack->bigIcon);
    _entity2DView = pack->resource2DObject;
    _entity3DView = pack->resource3DObject;
    _shineColor = pack->shineColor;
}

EnergyEntityView::EnergyEntityView(std::int32_t amount) {
    const auto* library = EnergyLibrary::Instance();
    const EnergyViewSettings* settings = nullptr;
    // A throw skips the assignment, so settings stays null and the check below leaves the view
    // empty. Uncaught, it would leave the constructor and the caller would get no view.
    try {
        settings = library ? library->GetViewSettingsByAmount(amount) : nullptr;
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("EnergyLibrary: ") + error.what());
    }
    if (!settings) return;
    _icon = NamedSprite(settings->View());
    _entity3DView = settings->View3DObject();
}

void DescribedEntityView::ReadDescriptor(const std::string& id) {
    const auto* library = DescriptorsLibrary::Instance();
    if (!library) return;
    const auto& byId = library->DescriptorsById();
    auto found = byId.find(id);
    if (found == byId.end()) return;
    _icon = NamedSprite(found->second->Preview());
    _nameKey = found->second->NameKey();
    _descriptionKey = found->second->DescriptionKey();
}

AvatarEntityView::AvatarEntityView(const std::string& id) {
    auto* sources = EconomyLinks::ViewSources();
    if (!sources) return;
    if (auto settings = sources->GetAvatarView(id)) {
        _icon = settings->Icon;
        _entity2DView = settings->Object;
    }
}

InfoEntityView::InfoEntityView(std::string id) : _id(std::move(id)) {
    const auto* library = EntityViewsLibrary::Instance();
    if (!library) return;
    try {
        const auto& views = library->EntityViews();
        // Reads the member, since the parameter was moved from in the initializer list.
        auto found = views.find(EntityViewKey{EntityType::Info, _id});
        if (found != views.end()) _entity2DView = found->second->Entity2DView();
    } catch (const std::exception& error) {
        // The content repeats an entry: every info view stays empty rather than stopping the game.
        Platform::Console::LogError(std::string("EntityViewsLibrary: ") + error.what());
    }
}

CupEntityView::CupEntityView(CupType cupType) {
    auto* sources = EconomyLinks::ViewSources();
    if (!sources) return;
    // The cup is asked for by its number: Silver looks up descriptor 2.
    if (auto descriptor = sources->GetCupDescriptor(static_cast<std::int32_t>(cupType))) {
        _icon = descriptor->Icon;
        _entity3DView = descriptor->Object;
    }
}

void LoadableTextureView::Follow(std::shared_ptr<IItemIconLoad> icon) {
    _iconLoad = std::move(icon);
    if (!_iconLoad) return;
    // Loaded is not raised on this path: the derived views call Follow while being constructed,
    // before a listener can subscribe. Users therefore have to check IsLoaded() before they wait
    // for Loaded.
    if (_iconLoad->IsLoaded()) {
        TakeTexture();
        return;
    }
    // The callback holds a bare this, so the view must stay at its address while the subscription
    // can fire.
    _iconLoaded = _iconLoad->Loaded().Subscribe([this] {
        if (_isLoaded || !_iconLoad->IsLoaded()) return;
        TakeTexture();
        _iconLoaded.Reset();
        // Raised last, so listeners already find IsLoaded() true and the texture and its rectangle
        // in place.
        _loaded.Raise();
    });
}

// Needs a non-null, loaded _iconLoad; both call sites in Follow check this first.
void LoadableTextureView::TakeTexture() {
    _isLoaded = true;
    auto texture = _iconLoad->GetTexture();
    _texture = std::move(texture.Texture);
    _uvRect = texture.UVRect;
}

FurnitureEntityView::FurnitureEntityView(const std::string& id) {
    auto* catalogue = EconomyLinks::Catalogue();
    auto* sources = EconomyLinks::ViewSources();
    // A bare, unowned pointer: the catalogue's object has to outlive this view. It is set even
    // when there are no view sources, in which case the icon is not requested.
    StuffObject = catalogue ? catalogue->GetFurnitureObject(id) : nullptr;
    if (StuffObject && sources) Follow(sources->LoadFurnitureIcon(*StuffObject));
}

DecorationItemEntityView::DecorationItemEntityView(const std::string& id) {
    auto* catalogue = EconomyLinks::Catalogue();
    auto* sources = EconomyLinks::ViewSources();
    Slot = catalogue && !id.empty() ? catalogue->GetDecorationSlot(HashedString::Compute(id)) : nullptr;
    if (!Slot || !sources) return;
    auto icon = sources->GetSlotIcon(*Slot);
    if (!icon) return;
    // The load is requested before Follow. If it finishes at once, Follow sees a loaded icon and
    // takes the texture directly; otherwise Follow subscribes.
    if (!icon->IsLoaded()) {
        Platform::Console::Log("DecorationItemEntityView: loading the icon of " + id);
        sources->LoadSlotIconIfNeeded(*icon);
    }
    Follow(std::move(icon));
}

}  // namespace Game
