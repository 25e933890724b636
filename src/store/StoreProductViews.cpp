/*
 * Fills the parts of a store card from the entity being sold: its amount, background, title and
 * special offer label. For items packs, the look comes from a colour scheme found by pack type in
 * a content library, which is indexed on first use. The views read the entity in Initialize;
 * SetIsFree then recolours the background and so has to follow it. Missing scene parts, templates
 * or schemes leave a piece of the card unchanged or empty instead of stopping the rest.
 */
#include "store/StoreProductViews.h"

#include <exception>

#include "economy/ContentAssetReading.h"
#include "economy/Entities.h"
#include "economy/PrefabTemplates.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/Members.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/GameSettings.h"
#include "state/SettingsConverters.h"

namespace Game {

// The strings are the field names in the content data and must match it. The three colours go
// through ColorConverter; back and pattern are template names, and an empty one means that no
// template is used.
void ItemsPackStoreColorScheme::Describe(Platform::Members<ItemsPackStoreColorScheme>& m) {
    using S = ItemsPackStoreColorScheme;
    m.Field("packType", &S::packType)
        .Field("backColor", &S::backColor, ColorConverter{})
        .Field("gradientColor", &S::gradientColor, ColorConverter{})
        .Field("counterColor", &S::counterColor, ColorConverter{})
        .Field("back", &S::back)
        .Field("pattern", &S::pattern);
}

ItemsPackStoreColorSchemes* ItemsPackStoreColorSchemes::Instance() {
    return ContentAssetReading::LoadLibrary<ItemsPackStoreColorSchemes>(ResourceName);
}

void ItemsPackStoreColorSchemes::ReadAsset(const Platform::JsonValue& document) {
    _colorSchemes = ContentAssetReading::ReadEntries<ItemsPackStoreColorScheme>(document, "_colorSchemes", ResourceName);
    // The index holds copies of the schemes, so it has to be dropped whenever the list is
    // replaced.
    _byTypes.reset();
}

// Builds the index on first use and keeps it until the next ReadAsset. It is filled in a local map
// first, so a duplicate pack type throws with nothing cached, and the next call checks again.
const std::map<InventoryPackType, ItemsPackStoreColorScheme>& ItemsPackStoreColorSchemes::ColorSchemeByTypes() const {
    if (!_byTypes) {
        std::map<InventoryPackType, ItemsPackStoreColorScheme> byTypes;
        for (const auto& scheme : _colorSchemes)
            if (!byTypes.emplace(scheme.packType, scheme).second)
                throw Platform::ArgumentException(std::string(ResourceName) + ": two colour schemes of the pack type " +
                                                  InventoryPackTypeInfo::Name(scheme.packType) + ".");
        _byTypes = std::move(byTypes);
    }
    return *_byTypes;
}

// The result points into the cached index and is valid only until the library is read again. Null
// means no library or no scheme for the type; the exception for duplicate types passes through to
// the caller.
const ItemsPackStoreColorScheme* ItemsPackStoreColorSchemes::Find(InventoryPackType packType) {
    const auto* schemes = Instance();
    if (!schemes) return nullptr;
    const auto& byTypes = schemes->ColorSchemeByTypes();
    const auto found = byTypes.find(packType);
    return found == byTypes.end() ? nullptr : &found->second;
}

namespace {

// Missing settings or a failing lookup count as 0 items, so the card is still built, with an
// amount of 0.
std::int32_t PackItemsCount(InventoryPackType packType) {
    const auto* settings = GameSettings::NullableInstance();
    if (!settings) return 0;
    try {
        return settings->InventorySettings().GetPackItemsCount(packType);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("Store: no item count of the pack: ") + error.what());
        return 0;
    }
}

// Null for any other kind of entity, which callers use to choose between pack and plain handling.
const ItemsPackEntity* AsItemsPack(const IEntity& entity) { return dynamic_cast<const ItemsPackEntity*>(&entity); }

// An empty name is a valid "none" and returns null silently; a name that cannot be instantiated is
// logged.
Platform::GameObject* Template(const std::string& name, Platform::Transform& parent) {
    if (name.empty()) return nullptr;
    auto* templates = PrefabTemplates::Instance();
    auto* made = templates ? templates->InstantiatePrefab(name, &parent) : nullptr;
    if (!made) Platform::Console::LogError("Store: there is no template '" + name + "' for an items pack's card.");
    return made;
}

}  // namespace

// --- amount

void StoreScreenIAPProductAmount::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_amountText);
    remap.Remap(_label);
}

// Virtual, so that Initialize can show a different number than the entity's own amount.
std::int32_t StoreScreenIAPProductAmount::GetAmount(const IEntity& entity) const { return entity.Amount(); }

void StoreScreenIAPProductAmount::Initialize(const IEntity& entity) {
    // Visibility is judged by the entity's amount, not by GetAmount, and the limit itself is still
    // hidden: with a limit of 1, an amount of 1 is not shown but 2 is.
    const bool visible = entity.Amount() > _visibilityLowerLimit;
    GetGameObject().SetActive(visible);
    if (auto* text = _amountText.Get()) text->SetText(_prefix + std::to_string(GetAmount(entity)));
}

void StoreScreenIAPProductAmount::SetAmountColor(Platform::Color color) {
    if (auto* text = _amountText.Get()) text->SetColor(color);
    if (auto* label = _label.Get()) label->SetColor(color);
}

void StoreScreenIAPItemsPackAmount::RemapReferences(const Platform::ObjectRemap& remap) {
    StoreScreenIAPProductAmount::RemapReferences(remap);
    remap.Remap(_packsCounter);
}

std::int32_t StoreScreenIAPItemsPackAmount::GetAmount(const IEntity& entity) const {
    const auto* pack = AsItemsPack(entity);
    // Counts items, not packs: 3 packs of 5 items give 15, while the packs counter set in
    // Initialize reads "X3".
    return pack ? PackItemsCount(pack->PackType) * entity.Amount() : entity.Amount();
}

void StoreScreenIAPItemsPackAmount::Initialize(const IEntity& entity) {
    StoreScreenIAPProductAmount::Initialize(entity);
    if (auto* counter = _packsCounter.Get()) counter->SetText("X" + std::to_string(entity.Amount()));
    // Without a scheme for the pack type the texts keep their present colours.
    if (const auto* pack = AsItemsPack(entity))
        if (const auto* scheme = ItemsPackStoreColorSchemes::Find(pack->PackType)) SetAmountColor(scheme->counterColor);
}

// --- back

void StoreScreenIAPProductBack::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_back); }

void StoreScreenIAPProductBack::SetIsFree() {
    if (auto* back = _back.Get()) back->SetColor(_freeColor);
}

void StoreScreenIAPItemsPackBack::RemapReferences(const Platform::ObjectRemap& remap) {
    StoreScreenIAPProductBack::RemapReferences(remap);
    remap.Remap(_backGradient);
    remap.Remap(_patternRoot);
}

void StoreScreenIAPItemsPackBack::Initialize(const IEntity& entity) {
    if (const auto* pack = AsItemsPack(entity)) ApplyScheme(ItemsPackStoreColorSchemes::Find(pack->PackType));
}

void StoreScreenIAPItemsPackBack::SetIsFree() {
    StoreScreenIAPProductBack::SetIsFree();
    // Applied after the plain free colour, so where the scheme names no back template, its
    // backColor replaces _freeColor.
    if (_freeColorScheme) ApplyScheme(&*_freeColorScheme);
}

// Can be applied repeatedly, as when SetIsFree follows Initialize: the objects made for the
// previous scheme are destroyed first. A null scheme changes nothing.
void StoreScreenIAPItemsPackBack::ApplyScheme(const ItemsPackStoreColorScheme* scheme) {
    if (!scheme) return;
    if (auto* old = _backObject.Get()) Platform::Object::Destroy(old);
    _backObject = nullptr;
    auto* back = _back.Get();
    if (!scheme->back.empty()) {
        // A back template takes the place of the plain image, which is hidden even if the template
        // then cannot be made.
        if (back) back->GetGameObject().SetActive(false);
        if (auto* made = Template(scheme->back, GetTransform())) {
            // Placed first among its siblings, so the card's other children are drawn over it.
            made->SetSiblingIndex(0);
            _backObject = made;
        }
    } else if (back) {
        back->GetGameObject().SetActive(true);
        back->SetColor(scheme->backColor);
    }
    if (auto* gradient = _backGradient.Get()) gradient->SetColor(scheme->gradientColor);
    // The old pattern goes even when the new scheme names none, so it cannot stay under the new
    // colours.
    if (auto* old = _patternObject.Get()) Platform::Object::Destroy(old);
    _patternObject = nullptr;
    if (auto* root = _patternRoot.Get(); root && !scheme->pattern.empty()) _patternObject = Template(scheme->pattern, root->GetTransform());
}

// --- title

void StoreScreenIAPItemsPackTitle::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_title); }

void StoreScreenIAPItemsPackTitle::Initialize(const IEntity& entity) {
    auto* title = _title.Get();
    if (!title) return;
    // The cast gives null both for missing details and for details of another kind; either way the
    // title is hidden, as it is for an empty key.
    const auto details = std::dynamic_pointer_cast<EntityDescriptionDetails>(entity.Details());
    const bool shown = details && !details->descriptionKey.empty();
    title->GetGameObject().SetActive(shown);
    if (shown) title->SetKey(details->descriptionKey);
}

// --- labels

void StoreScreenIAPProductSpecialOfferContainer::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& label : _specialOffers) remap.Remap(label);
}

// Shows the first label whose type matches the offer and ignores later ones; with no match nothing
// is added.
void StoreScreenIAPProductSpecialOfferContainer::Initialize(const IAPStoreProductSpecialOffer& specialOffer) {
    for (const auto& label : _specialOffers) {
        auto* found = label.Get();
        if (!found || found->SpecialOfferType() != specialOffer.specialOfferType) continue;
        auto& copy = Platform::Object::Instantiate(found->GetGameObject(), &GetTransform());
        // The copy is activated, not the label it was made from, so the originals can stay hidden
        // in the scene.
        copy.SetActive(true);
        _shown = copy.GetComponent<StoreScreenIAPProductSpecialOffer>();
        return;
    }
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::ItemsPackStoreColorScheme);
