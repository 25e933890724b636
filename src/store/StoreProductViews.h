#pragma once
// The view parts of a store product card: its amount, background and title (each with an
// items-pack kind that follows the pack type's colour scheme), the card labels, and the colour
// schemes of items packs ("ItemsPackStoreColorSchemes" in the content).
//
// Scene references are public ObjectRef members with their scene names. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordCodec.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/IAPStoreSettings.h"
#include "state/InventoryPackType.h"

namespace Game {

class IEntity;

/// One pack type's look on a store card; `back` and `pattern` name templates of the scene's
/// PrefabTemplates (empty: none).
struct ItemsPackStoreColorScheme {
    InventoryPackType packType = InventoryPackType::None;
    Platform::Color backColor{1, 1, 1, 1}, gradientColor{1, 1, 1, 1}, counterColor{1, 1, 1, 1};
    std::string back, pattern;

    static void Describe(Platform::Members<ItemsPackStoreColorScheme>& m);
};

class ItemsPackStoreColorSchemes : public Wendax::ScriptableSingleton<ItemsPackStoreColorSchemes> {
public:
    static constexpr const char* ResourceName = "ItemsPackStoreColorSchemes";

    /// The content's asset, read on first use; null without one (logged once).
    static ItemsPackStoreColorSchemes* Instance();
    /// Pack type → scheme, built on the first read and kept. ArgumentException naming the pack
    /// type when two schemes share one.
    const std::map<InventoryPackType, ItemsPackStoreColorScheme>& ColorSchemeByTypes() const;
    /// The scheme of the pack type, or null.
    static const ItemsPackStoreColorScheme* Find(InventoryPackType packType);

    void ReadAsset(const Platform::JsonValue& document);

    std::vector<ItemsPackStoreColorScheme> _colorSchemes;

private:
    mutable std::optional<std::map<InventoryPackType, ItemsPackStoreColorScheme>> _byTypes;
};

/// The amount a purchase gives, "{prefix}{amount}", hidden at or below the lower limit.
class StoreScreenIAPProductAmount : public Platform::Component {
public:
    StoreScreenIAPProductAmount() = default;
    StoreScreenIAPProductAmount(const StoreScreenIAPProductAmount&) = default;
    virtual void Initialize(const IEntity& entity);
    virtual std::int32_t GetAmount(const IEntity& entity) const;
    void SetAmountColor(Platform::Color color);

    Platform::ObjectRef<Platform::Text> _amountText;
    Platform::ObjectRef<Platform::Text> _label;
    std::string _prefix;
    std::int32_t _visibilityLowerLimit = 0;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPProductAmount>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// An items pack's amount: its items in all, "X{packs}" and the pack type's counter colour.
class StoreScreenIAPItemsPackAmount final : public StoreScreenIAPProductAmount {
public:
    StoreScreenIAPItemsPackAmount() = default;
    StoreScreenIAPItemsPackAmount(const StoreScreenIAPItemsPackAmount&) = default;
    void Initialize(const IEntity& entity) override;
    std::int32_t GetAmount(const IEntity& entity) const override;

    Platform::ObjectRef<Platform::Text> _packsCounter;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPItemsPackAmount>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

class StoreScreenIAPProductBack : public Platform::Component {
public:
    StoreScreenIAPProductBack() = default;
    StoreScreenIAPProductBack(const StoreScreenIAPProductBack&) = default;
    virtual void Initialize(const IEntity&) {}
    /// The back in the free colour.
    virtual void SetIsFree();
    Platform::Graphic* Back() const { return _back.Get(); }

    Platform::ObjectRef<Platform::Graphic> _back;
    Platform::Color _freeColor{1, 1, 1, 1};

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPProductBack>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// The back of an items pack: the pack type's scheme (a back template or the back colour, the
/// gradient, a pattern).
class StoreScreenIAPItemsPackBack final : public StoreScreenIAPProductBack {
public:
    StoreScreenIAPItemsPackBack() = default;
    StoreScreenIAPItemsPackBack(const StoreScreenIAPItemsPackBack& other)
        : StoreScreenIAPProductBack(other), _backGradient(other._backGradient), _patternRoot(other._patternRoot),
          _freeColorScheme(other._freeColorScheme) {}
    void Initialize(const IEntity& entity) override;
    void SetIsFree() override;
    Platform::GameObject* BackObject() const { return _backObject.Get(); }
    Platform::GameObject* PatternObject() const { return _patternObject.Get(); }

    Platform::ObjectRef<Platform::Graphic> _backGradient;
    Platform::ObjectRef<Platform::RectTransform> _patternRoot;
    std::optional<ItemsPackStoreColorScheme> _freeColorScheme;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPItemsPackBack>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void ApplyScheme(const ItemsPackStoreColorScheme* scheme);
    Platform::ObjectRef<Platform::GameObject> _backObject, _patternObject;
};

class StoreScreenIAPProductTitle : public Platform::Component {
public:
    StoreScreenIAPProductTitle() = default;
    StoreScreenIAPProductTitle(const StoreScreenIAPProductTitle&) = default;
    virtual void Initialize(const IEntity&) {}

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPProductTitle>(*this); }
};

/// The entity's description key, when it has one.
class StoreScreenIAPItemsPackTitle final : public StoreScreenIAPProductTitle {
public:
    StoreScreenIAPItemsPackTitle() = default;
    StoreScreenIAPItemsPackTitle(const StoreScreenIAPItemsPackTitle&) = default;
    void Initialize(const IEntity& entity) override;

    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _title;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPItemsPackTitle>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// One label template ("MostPopular").
class StoreScreenIAPProductSpecialOffer final : public Platform::Component {
public:
    StoreScreenIAPProductSpecialOffer() = default;
    StoreScreenIAPProductSpecialOffer(const StoreScreenIAPProductSpecialOffer&) = default;
    IAPStoreProductSpecialOfferType SpecialOfferType() const { return _specialOfferType; }

    IAPStoreProductSpecialOfferType _specialOfferType = IAPStoreProductSpecialOfferType::None;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPProductSpecialOffer>(*this); }
};

class StoreScreenIAPProductSpecialOfferContainer final : public Platform::Component {
public:
    StoreScreenIAPProductSpecialOfferContainer() = default;
    StoreScreenIAPProductSpecialOfferContainer(const StoreScreenIAPProductSpecialOfferContainer&) = default;
    /// A copy of the first template of the label's type, under this container; none: nothing.
    void Initialize(const IAPStoreProductSpecialOffer& specialOffer);
    StoreScreenIAPProductSpecialOffer* Shown() const { return _shown.Get(); }

    std::vector<Platform::ObjectRef<StoreScreenIAPProductSpecialOffer>> _specialOffers;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPProductSpecialOfferContainer>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    Platform::ObjectRef<StoreScreenIAPProductSpecialOffer> _shown;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::ItemsPackStoreColorScheme);
PLATFORM_TYPE_NAME(Game::ItemsPackStoreColorSchemes, "Game.ItemsPackStoreColorSchemes")
PLATFORM_TYPE_NAME(Game::StoreScreenIAPProductAmount, "Game.StoreScreenIAPProductAmount")
PLATFORM_TYPE_NAME(Game::StoreScreenIAPItemsPackAmount, "Game.StoreScreenIAPItemsPackAmount")
PLATFORM_TYPE_NAME(Game::StoreScreenIAPProductBack, "Game.StoreScreenIAPProductBack")
PLATFORM_TYPE_NAME(Game::StoreScreenIAPItemsPackBack, "Game.StoreScreenIAPItemsPackBack")
PLATFORM_TYPE_NAME(Game::StoreScreenIAPProductTitle, "Game.StoreScreenIAPProductTitle")
PLATFORM_TYPE_NAME(Game::StoreScreenIAPItemsPackTitle, "Game.StoreScreenIAPItemsPackTitle")
PLATFORM_TYPE_NAME(Game::StoreScreenIAPProductSpecialOffer, "Game.StoreScreenIAPProductSpecialOffer")
PLATFORM_TYPE_NAME(Game::StoreScreenIAPProductSpecialOfferContainer, "Game.StoreScreenIAPProductSpecialOfferContainer")
