#pragma once
// What a bundle offer's view carries besides its pictures: the description (the sum of the
// rewards) and the rewards view (energy counters, pack and item counters) with the rects the
// bought rewards fly from.
//
// Scene references are public ObjectRef members with their scene names. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "economy/Entities.h"
#include "economy/EntityViews.h"
#include "economy/RewardViews.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "store/StoreProductViews.h"

namespace Game {

using BundleRewardEntities = std::vector<std::unique_ptr<IEntity>>;

/// The sum of the entities' amounts.
std::int32_t BundleRewardsAmount(const BundleRewardEntities& entities);

/// The description of an offer; the base shows nothing.
class BundleOfferDescription : public Platform::Component {
public:
    BundleOfferDescription() = default;
    BundleOfferDescription(const BundleOfferDescription&) = default;
    virtual void Initialize(const BundleRewardEntities& entities) { (void)entities; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BundleOfferDescription>(*this); }
};

/// The sum of the rewards' amounts as a value and in a localized format's {0}.
class SimpleBundleOfferDescription final : public BundleOfferDescription {
public:
    SimpleBundleOfferDescription() = default;
    SimpleBundleOfferDescription(const SimpleBundleOfferDescription&) = default;
    void Initialize(const BundleRewardEntities& entities) override;

    /// Optional.
    Platform::ObjectRef<Platform::Text> _rewardValue;
    /// Optional; its format takes the sum.
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _rewardDescription;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SimpleBundleOfferDescription>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// The sum of the rewards' amounts on one text.
class InventoryPacksBundleDescription final : public BundleOfferDescription {
public:
    InventoryPacksBundleDescription() = default;
    InventoryPacksBundleDescription(const InventoryPacksBundleDescription&) = default;
    void Initialize(const BundleRewardEntities& entities) override;

    Platform::ObjectRef<Platform::Text> _itemsCount;

protected:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<InventoryPacksBundleDescription>(*this);
    }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// The rewards of an offer and the rects their icons fly from.
class BundleOfferRewardsView : public Platform::Component {
public:
    /// InvalidOperationException for content the view does not show.
    virtual void Initialize(const BundleRewardEntities& entities) { (void)entities; }
    /// The rect the entity's icons fly from, or null.
    virtual Platform::RectTransform* GetEntityViewTransform(const IEntity& entity) const = 0;

protected:
    BundleOfferRewardsView() = default;
    BundleOfferRewardsView(const BundleOfferRewardsView&) = default;
};

/// One icon slot with its counter of an energy bundle.
struct EnergyRewardsViewData {
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::Text> _counter;
    bool IsInitialized = false;
};

/// Energy, currencies and packs in icon slots with "x" counters, unlimited energy as its time.
class EnergyBundleRewardsView final : public BundleOfferRewardsView {
public:
    /// Amounts below it read "x" + amount, the others the bare amount.
    static constexpr std::int32_t AmountPrefixLimit = 100;
    /// The unlimited time's font sizes: short texts (under 6 characters) and the others.
    static constexpr int ShortUnlimitedFontSize = 54, LongUnlimitedFontSize = 40;

    EnergyBundleRewardsView() = default;
    EnergyBundleRewardsView(const EnergyBundleRewardsView& other)
        : BundleOfferRewardsView(other),
          _unlimitedEnergyCounter(other._unlimitedEnergyCounter),
          _rewardAnchor(other._rewardAnchor),
          _energyRewardsViewDatas(other._energyRewardsViewDatas) {}
    void Initialize(const BundleRewardEntities& entities) override;
    Platform::RectTransform* GetEntityViewTransform(const IEntity& entity) const override;
    /// The icon rect recorded for the entity, or null.
    Platform::RectTransform* EntityIcon(const IEntity& entity) const;
    /// "x" + amount below AmountPrefixLimit, the bare amount otherwise.
    static std::string CounterText(std::int32_t amount);
    /// The font of an unlimited time: short under 6 characters, long from 6.
    static int UnlimitedFontSize(const std::string& text);

    Platform::ObjectRef<Platform::Text> _unlimitedEnergyCounter;
    Platform::ObjectRef<Platform::RectTransform> _rewardAnchor;
    std::vector<EnergyRewardsViewData> _energyRewardsViewDatas;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<EnergyBundleRewardsView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void Fill(const IEntity& entity, const SpritePtr& icon);

    std::map<const IEntity*, Platform::ObjectRef<Platform::RectTransform>> _entityViewTransforms;
};

/// One pack reward: its packs and the items they hold.
class InventoryPacksBundleRewardsView final : public BundleOfferRewardsView {
public:
    InventoryPacksBundleRewardsView() = default;
    InventoryPacksBundleRewardsView(const InventoryPacksBundleRewardsView&) = default;
    /// InvalidOperationException unless there is exactly one entity.
    void Initialize(const BundleRewardEntities& entities) override;
    Platform::RectTransform* GetEntityViewTransform(const IEntity&) const override { return _rewardAnchor.Get(); }

    Platform::ObjectRef<Platform::Text> _packsCounter;
    Platform::ObjectRef<Platform::Text> _itemsCounter;
    Platform::ObjectRef<Platform::RectTransform> _rewardAnchor;

protected:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<InventoryPacksBundleRewardsView>(*this);
    }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// The icon of one reward of a packs bundle.
class PacksBundleRewardIcon final : public Platform::Component {
public:
    PacksBundleRewardIcon() = default;
    PacksBundleRewardIcon(const PacksBundleRewardIcon&) = default;
    /// Fills the reward item with the entity, showing at least `_minItemsAmount`.
    void Initialize(const IEntity& entity);
    Platform::RectTransform* IconTransform() const;

    Platform::ObjectRef<RewardItem> _rewardItem;
    std::int32_t _minItemsAmount = -1;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PacksBundleRewardIcon>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_rewardItem); }
};

/// The packs counter of one reward of a packs bundle.
class PacksBundleRewardCounter final : public Platform::Component {
public:
    PacksBundleRewardCounter() = default;
    PacksBundleRewardCounter(const PacksBundleRewardCounter&) = default;
    void Initialize(const IEntity& entity);

    Platform::ObjectRef<StoreScreenIAPItemsPackAmount> _packAmount;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PacksBundleRewardCounter>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_packAmount); }
};

/// Several rewards: an icon and a counter each, "X" + the packs in all and the items in all.
class PacksBundleRewardsView final : public BundleOfferRewardsView {
public:
    PacksBundleRewardsView() = default;
    PacksBundleRewardsView(const PacksBundleRewardsView& other)
        : BundleOfferRewardsView(other),
          _packsCounter(other._packsCounter),
          _itemsCounter(other._itemsCounter),
          _viewsRoot(other._viewsRoot),
          _iconTemplate(other._iconTemplate),
          _countersRoot(other._countersRoot),
          _counterTemplate(other._counterTemplate) {}
    void Initialize(const BundleRewardEntities& entities) override;
    Platform::RectTransform* GetEntityViewTransform(const IEntity& entity) const override;

    /// Optional.
    Platform::ObjectRef<Platform::Text> _packsCounter;
    Platform::ObjectRef<Platform::Text> _itemsCounter;
    /// Optional: without it no icons.
    Platform::ObjectRef<Platform::RectTransform> _viewsRoot;
    Platform::ObjectRef<PacksBundleRewardIcon> _iconTemplate;
    /// Optional: without it no counters.
    Platform::ObjectRef<Platform::RectTransform> _countersRoot;
    Platform::ObjectRef<PacksBundleRewardCounter> _counterTemplate;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PacksBundleRewardsView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::map<const IEntity*, Platform::ObjectRef<Platform::RectTransform>> _entityViewTransforms;
};

/// An offer's view in a card or a screen: its description, then its rewards view.
class BundleOfferView final : public Platform::Component {
public:
    BundleOfferView() = default;
    BundleOfferView(const BundleOfferView&) = default;
    /// The description first, then the rewards view; each is optional. The rewards view's
    /// refusal (InvalidOperationException) reaches the caller.
    void Initialize(const BundleRewardEntities& entities);
    BundleOfferRewardsView* RewardsView() const { return _rewardsView.Get(); }

    Platform::ObjectRef<BundleOfferDescription> _description;
    Platform::ObjectRef<BundleOfferRewardsView> _rewardsView;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BundleOfferView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_description);
        remap.Remap(_rewardsView);
    }
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::BundleOfferView, "Game.BundleOfferView")
PLATFORM_TYPE_NAME(Game::BundleOfferDescription, "Game.BundleOfferDescription")
PLATFORM_TYPE_NAME(Game::SimpleBundleOfferDescription, "Game.SimpleBundleOfferDescription")
PLATFORM_TYPE_NAME(Game::InventoryPacksBundleDescription, "Game.InventoryPacksBundleDescription")
PLATFORM_TYPE_NAME(Game::BundleOfferRewardsView, "Game.BundleOfferRewardsView")
PLATFORM_TYPE_NAME(Game::EnergyBundleRewardsView, "Game.EnergyBundleRewardsView")
PLATFORM_TYPE_NAME(Game::InventoryPacksBundleRewardsView, "Game.InventoryPacksBundleRewardsView")
PLATFORM_TYPE_NAME(Game::PacksBundleRewardIcon, "Game.PacksBundleRewardIcon")
PLATFORM_TYPE_NAME(Game::PacksBundleRewardCounter, "Game.PacksBundleRewardCounter")
PLATFORM_TYPE_NAME(Game::PacksBundleRewardsView, "Game.PacksBundleRewardsView")
