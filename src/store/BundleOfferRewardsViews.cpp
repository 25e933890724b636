/*
 * Fills the parts of a bundle offer's view from the entities its rewards stand for.
 * BundleOfferView passes one list to a description, which shows the summed amounts, and to a
 * rewards view, which shows icons and counters in the layout of its kind. Null entities are
 * skipped, except by the single-pack view, which rejects them. The views that remember icons key
 * them by entity address, so the caller must keep the entities alive and ask with the same
 * objects. Scene references may be unset, and what they would show is then left out.
 */
#include "store/BundleOfferRewardsViews.h"

#include <exception>
#include <string>

#include "economy/EnergyController.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/scene/GameObject.h"
#include "state/GameSettings.h"
#include "state/InventorySettings.h"

namespace Game {

namespace {

// A missing settings instance or a failed lookup yields 0, so the pack adds no items to the total
// but the rest of the view is still filled. Only the failed lookup is logged.
std::int32_t PackItemsCount(InventoryPackType packType) {
    const auto* settings = GameSettings::NullableInstance();
    if (!settings) return 0;
    try {
        return settings->InventorySettings().GetPackItemsCount(packType);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("Bundle offer view: no item count of the pack: ") + error.what());
        return 0;
    }
}

/// The items an entity stands for: a pack's items times its amount, else its amount.
std::int32_t ItemsOf(const IEntity& entity) {
    // Three packs of 5 items stand for 15 items, while 100 of a currency stand for 100.
    if (const auto* pack = dynamic_cast<const ItemsPackEntity*>(&entity))
        return PackItemsCount(pack->PackType) * pack->Amount();
    return entity.Amount();
}

/// Characters of a UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the top bits 10, so counting the other bytes counts code
    // points: "é" is the two bytes C3 A9 and counts as 1. The char must be unsigned for a clean
    // mask.
    for (const unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Used for the text of the exception that EnergyBundleRewardsView throws. Types without a case of
// their own share the general name.
const char* ViewTypeName(EntityType type) {
    switch (type) {
        case EntityType::Experience:
            return "ExperienceEntityView";
        case EntityType::Mechanic:
            return "MechanicsEntityView";
        case EntityType::Furniture:
            return "FurnitureEntityView";
        case EntityType::RecyclingObject:
            return "RecyclingObjectEntityView";
        case EntityType::Mission:
            return "MissionEntityView";
        case EntityType::MapObject:
            return "MapObjectEntityView";
        case EntityType::MapObjectRenovation:
            return "MapObjectRenovationEntityView";
        case EntityType::Chest:
            return "ChestEntityView";
        case EntityType::DecorationItemsBundle:
            return "DecorationItemsBundleEntityView";
        case EntityType::DecorationItem:
            return "DecorationItemEntityView";
        case EntityType::FurnitureItemsBundle:
            return "FurnitureItemsBundleEntityView";
        case EntityType::Avatar:
            return "AvatarEntityView";
        case EntityType::Info:
            return "InfoEntityView";
        case EntityType::Cup:
            return "CupEntityView";
        default:
            return "EntityView";
    }
}

void ShowNumber(Platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// Adds plain amounts, so a pack counts by its number of packs and not by the items inside: three
// packs of 5 add 3. ItemsOf gives the other count.
std::int32_t BundleRewardsAmount(const BundleRewardEntities& entities) {
    std::int32_t sum = 0;
    for (const auto& entity : entities)
        if (entity) sum += entity->Amount();
    return sum;
}

// Descriptions.

void SimpleBundleOfferDescription::Initialize(const BundleRewardEntities& entities) {
    const auto sum = BundleRewardsAmount(entities);
    if (auto* description = _rewardDescription.Get())
        description->SetFormatter([sum](const Platform::CultureInfo& culture, const std::string& format) {
            return Platform::Format(culture, format, sum);
        });
    ShowNumber(_rewardValue.Get(), std::to_string(sum));
}

// When a view is instantiated from a template, its references must move from the template's
// objects to the copy's. A new reference field has to be added here, or the copy would go on
// writing to the template.
void SimpleBundleOfferDescription::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_rewardValue);
    remap.Remap(_rewardDescription);
}

void InventoryPacksBundleDescription::Initialize(const BundleRewardEntities& entities) {
    ShowNumber(_itemsCount.Get(), std::to_string(BundleRewardsAmount(entities)));
}

void InventoryPacksBundleDescription::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_itemsCount); }

// The energy bundle.

std::string EnergyBundleRewardsView::CounterText(std::int32_t amount) {
    return amount < AmountPrefixLimit ? "x" + std::to_string(amount) : std::to_string(amount);
}

int EnergyBundleRewardsView::UnlimitedFontSize(const std::string& text) {
    // Counts characters and not bytes, so a multi-byte symbol does not push a short text to the
    // smaller group: 5 characters still use the short size, 6 use the long one.
    return CharacterCount(text) < 6 ? ShortUnlimitedFontSize : LongUnlimitedFontSize;
}

void EnergyBundleRewardsView::Initialize(const BundleRewardEntities& entities) {
    for (const auto& owned : entities) {
        if (!owned) continue;
        const IEntity& entity = *owned;
        // The casts below give null for a null view or one without a sprite, and such a reward
        // then takes no slot.
        const EntityView* view = entity.View();
        if (dynamic_cast<const ResourceEntity*>(&entity)) {
            const auto* outlined = dynamic_cast<const ISpriteOutlinedView*>(view);
            // A resource prefers its outlined icon and falls back to the plain one when the
            // outline is absent or empty.
            if (outlined && outlined->IconOutlined())
                Fill(entity, outlined->IconOutlined());
            else if (const auto* plain = dynamic_cast<const ISpriteView*>(view))
                Fill(entity, plain->Icon());
        } else if (const auto* energy = dynamic_cast<const EnergyEntity*>(&entity)) {
            if (energy->EnergyType == EnergyType::Unlimited) {
                // Unlimited energy is shown as a text in its own counter and takes none of the
                // icon slots.
                if (auto* counter = _unlimitedEnergyCounter.Get()) {
                    const auto text = EnergyController::CreateUnlimitedEnergyStringUI(energy->Amount());
                    counter->SetText(text);
                    counter->SetFontSize(UnlimitedFontSize(text));
                }
            } else if (energy->EnergyType == EnergyType::Limited) {
                if (const auto* plain = dynamic_cast<const ISpriteView*>(view)) Fill(entity, plain->Icon());
            }
        } else if (dynamic_cast<const ItemsPackEntity*>(&entity)) {
            if (const auto* plain = dynamic_cast<const ISpriteView*>(view)) Fill(entity, plain->Icon());
        } else {
            // Rewards ahead of the unsupported one have been shown by now, and those after it are
            // not reached; the caller has to expect a partly filled view.
            throw Platform::InvalidOperationException(std::string("EnergyBundleRewardsView does not support ") +
                                                      ViewTypeName(entity.Type()) + " view");
        }
    }
}

// Takes the first slot not yet filled, so slots follow the order of the rewards. When all are
// taken the reward gets no slot. A slot stays taken, so initializing the view again does not
// refill it.
void EnergyBundleRewardsView::Fill(const IEntity& entity, const SpritePtr& icon) {
    for (auto& data : _energyRewardsViewDatas) {
        if (data.IsInitialized) continue;
        if (auto* image = data._icon.Get()) {
            image->SetSprite(icon);
            image->SetPreserveAspect(true);
            // Activates the parent so that the slot's whole group appears, not just its picture.
            if (auto* parent = image->GetGameObject().Parent()) parent->SetActive(true);
            _entityViewTransforms[&entity] = image->GetComponent<Platform::RectTransform>();
        }
        ShowNumber(data._counter.Get(), CounterText(entity.Amount()));
        data.IsInitialized = true;
        return;
    }
}

Platform::RectTransform* EnergyBundleRewardsView::GetEntityViewTransform(const IEntity& entity) const {
    // Energy of either kind points to the shared anchor and other rewards have none here;
    // EntityIcon finds the icon of a single slot.
    return dynamic_cast<const EnergyEntity*>(&entity) ? _rewardAnchor.Get() : nullptr;
}

Platform::RectTransform* EnergyBundleRewardsView::EntityIcon(const IEntity& entity) const {
    const auto found = _entityViewTransforms.find(&entity);
    return found == _entityViewTransforms.end() ? nullptr : found->second.Get();
}

void EnergyBundleRewardsView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_unlimitedEnergyCounter);
    remap.Remap(_rewardAnchor);
    for (auto& data : _energyRewardsViewDatas) {
        remap.Remap(data._icon);
        remap.Remap(data._counter);
    }
}

// One pack reward.

void InventoryPacksBundleRewardsView::Initialize(const BundleRewardEntities& entities) {
    // Its two counters describe one pack reward, so an empty list, several rewards or a null one
    // is refused before anything is shown.
    if (entities.size() != 1 || !entities.front())
        throw Platform::InvalidOperationException("InventoryPacksBundleRewardsView doesn't support multiply rewards");
    const IEntity& entity = *entities.front();
    ShowNumber(_packsCounter.Get(), std::to_string(entity.Amount()));
    ShowNumber(_itemsCounter.Get(), std::to_string(ItemsOf(entity)));
}

void InventoryPacksBundleRewardsView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_packsCounter);
    remap.Remap(_itemsCounter);
    remap.Remap(_rewardAnchor);
}

// Packs bundles.

void PacksBundleRewardIcon::Initialize(const IEntity& entity) {
    if (auto* item = _rewardItem.Get()) item->Initialize(entity, _minItemsAmount);
}

Platform::RectTransform* PacksBundleRewardIcon::IconTransform() const {
    auto* item = _rewardItem.Get();
    return item ? item->GetComponent<Platform::RectTransform>() : nullptr;
}

void PacksBundleRewardCounter::Initialize(const IEntity& entity) {
    if (auto* amount = _packAmount.Get()) amount->Initialize(entity);
}

// Sums packs and items in one pass while making the icons. Two packs of 5 items and 100 of a
// currency show "X2" and 2 * 5 + 100 = 110, since a reward that is no pack adds to the items
// alone.
void PacksBundleRewardsView::Initialize(const BundleRewardEntities& entities) {
    std::int32_t packs = 0, items = 0;
    for (const auto& owned : entities) {
        if (!owned) continue;
        const IEntity& entity = *owned;
        if (dynamic_cast<const ItemsPackEntity*>(&entity)) packs += entity.Amount();
        items += ItemsOf(entity);
        auto* viewsRoot = _viewsRoot.Get();
        auto* iconTemplate = _iconTemplate.Get();
        if (viewsRoot && iconTemplate) {
            auto& object = Platform::Object::Instantiate(iconTemplate->GetGameObject(), &viewsRoot->GetTransform());
            object.SetActive(true);
            if (auto* icon = object.GetComponent<PacksBundleRewardIcon>()) {
                try {
                    icon->Initialize(entity);
                } catch (const std::exception& error) {
                    // A reward without a picture keeps its place; the counters still sum it.
                    Platform::Console::LogError(std::string("PacksBundleRewardsView: ") + error.what());
                }
                // Recorded even when filling the icon failed, because the icon's object keeps its
                // place in the row.
                _entityViewTransforms[&entity] = icon->IconTransform();
            }
        }
        auto* countersRoot = _countersRoot.Get();
        auto* counterTemplate = _counterTemplate.Get();
        // Icons and counters are independent: a layout may have either, both or neither, and the
        // totals below do not depend on them.
        if (countersRoot && counterTemplate) {
            auto& object =
                Platform::Object::Instantiate(counterTemplate->GetGameObject(), &countersRoot->GetTransform());
            object.SetActive(true);
            if (auto* counter = object.GetComponent<PacksBundleRewardCounter>()) counter->Initialize(entity);
        }
    }
    ShowNumber(_packsCounter.Get(), "X" + std::to_string(packs));
    ShowNumber(_itemsCounter.Get(), std::to_string(items));
}

Platform::RectTransform* PacksBundleRewardsView::GetEntityViewTransform(const IEntity& entity) const {
    // A layout without icons has the items counter stand in for all rewards.
    if (!_viewsRoot.Get()) {
        auto* items = _itemsCounter.Get();
        return items ? items->GetComponent<Platform::RectTransform>() : nullptr;
    }
    const auto found = _entityViewTransforms.find(&entity);
    return found == _entityViewTransforms.end() ? nullptr : found->second.Get();
}

void PacksBundleRewardsView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_packsCounter);
    remap.Remap(_itemsCounter);
    remap.Remap(_viewsRoot);
    remap.Remap(_iconTemplate);
    remap.Remap(_countersRoot);
    remap.Remap(_counterTemplate);
}

void BundleOfferView::Initialize(const BundleRewardEntities& entities) {
    // The description goes first, so it is complete even if the rewards view throws on an entity
    // it does not support.
    if (auto* description = _description.Get()) description->Initialize(entities);
    if (auto* rewards = _rewardsView.Get()) rewards->Initialize(entities);
}

}  // namespace Game
