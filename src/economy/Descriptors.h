#pragma once
// The descriptor assets: icons, pictures and text keys of rewards, renovation mechanics,
// recycling objects, currencies by amount band, inventory packs and experience. Content holds
// pictures and templates by name (headless there is nothing to draw).
//
// Sections: IDescriptor and its kinds, DescriptorsLibrary, the resource descriptors, ResourcesLibrary.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "platform/math/Color.h"
#include "state/Currency.h"
#include "state/InventoryPackType.h"
#include "state/RenovationTaskType.h"
#include "state/ResourcesSettings.h"

namespace Game {

class IDescriptor {
public:
    virtual ~IDescriptor() = default;
    virtual std::string Id() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual const std::string& Preview() const = 0;
    virtual const std::string& NameKey() const = 0;
    virtual const std::string& DescriptionKey() const = 0;
};

/// Elements "_icon", "_preview", "_nameKey", "_descriptionKey".
class DescriptorBase : public IDescriptor {
public:
    const std::string& Icon() const override { return _icon; }
    const std::string& Preview() const override { return _preview; }
    const std::string& NameKey() const override { return _nameKey; }
    const std::string& DescriptionKey() const override { return _descriptionKey; }

    std::string _icon;
    std::string _preview;
    std::string _nameKey;
    std::string _descriptionKey;
};

/// Id "default".
class SimpleRewardDescriptor final : public DescriptorBase {
public:
    std::string Id() const override { return "default"; }
    static void Describe(Platform::Members<SimpleRewardDescriptor>& m);
};

/// Id: the mechanic type's member name in lower case ("wall_paint").
class MechanicDescriptor final : public DescriptorBase {
public:
    std::string Id() const override;
    static void Describe(Platform::Members<MechanicDescriptor>& m);

    RenovationTaskType _mechanicType = RenovationTaskType::None;
};

/// Id: the object id ("_objectId").
class RecyclingObjectDescriptor final : public DescriptorBase {
public:
    std::string Id() const override { return _objectId; }
    static void Describe(Platform::Members<RecyclingObjectDescriptor>& m);

    std::string _objectId;
};

/// Resource "DescriptorsLibrary"; loaded on first use. Main thread.
class DescriptorsLibrary : public Wendax::ScriptableSingleton<DescriptorsLibrary> {
public:
    static constexpr const char* ResourceName = "DescriptorsLibrary";

    /// The registered asset, else the content's; none when neither exists (logged once).
    static DescriptorsLibrary* Instance();
    /// Member by member: one that does not fit is logged with its path and skipped.
    void ReadAsset(const Platform::JsonValue& document);

    const SimpleRewardDescriptor& DefaultReward() const { return _defaultReward; }
    /// Mechanics, then recycling objects, by id; built on first use. A repeated id keeps the first
    /// descriptor (logged), so the map is always whole.
    const std::unordered_map<std::string, const IDescriptor*>& DescriptorsById() const;

    static void Describe(Platform::Members<DescriptorsLibrary>& m);

    SimpleRewardDescriptor _defaultReward;
    std::vector<MechanicDescriptor> _mechanicsDescriptors;
    std::vector<RecyclingObjectDescriptor> _recyclingObjectDescriptors;

private:
    mutable std::optional<std::unordered_map<std::string, const IDescriptor*>> _descriptorsById;
};

/// One pile picture of a currency.
struct ResourcePackDescriptor {
    ResourcePackType packType = ResourcePackType::None;
    std::string smallIcon, bigIcon, bigIconOutlined, name, resource3DObject, resource2DObject;
    Platform::Color shineColor;
    static void Describe(Platform::Members<ResourcePackDescriptor>& m);
};

struct ResourceDescriptor {
    Currency resourceType = Currency::Gems;
    std::vector<ResourcePackDescriptor> packDescriptors;
    /// By pack type, built on first use; a repeated type keeps the first (logged).
    const ResourcePackDescriptor* Find(ResourcePackType type) const;
    static void Describe(Platform::Members<ResourceDescriptor>& m);

private:
    mutable std::optional<std::unordered_map<ResourcePackType, std::size_t>> _packDescriptorByTypes;
};

struct InventoryPackDescriptor {
    InventoryPackType inventoryPackType = InventoryPackType::None;
    std::string smallIcon, bigIcon, bigIconOutlined, name, titleLocalisationKey, resource3DObject, resource2DObject;
    Platform::Color shineColor;
    static void Describe(Platform::Members<InventoryPackDescriptor>& m);
};

struct ExperienceDescriptor {
    std::string smallIcon, bigIcon, bigIconOutlined, bigIconCleared;
    static void Describe(Platform::Members<ExperienceDescriptor>& m);
};

/// Resource "ResourcesLibrary"; loaded on first use. Main thread.
class ResourcesLibrary : public Wendax::ScriptableSingleton<ResourcesLibrary> {
public:
    static constexpr const char* ResourceName = "ResourcesLibrary";

    static ResourcesLibrary* Instance();
    void ReadAsset(const Platform::JsonValue& document);

    /// The pile of the amount's band in the settings hub's resources block; none for a currency
    /// the block or this library lacks, or a band of type None.
    const ResourcePackDescriptor* GetResourceDescriptor(Currency resource, std::int32_t amount) const;
    const ResourcePackDescriptor* GetResourceDescriptor(Currency resource, ResourcePackType packType) const;
    const InventoryPackDescriptor* GetInventoryPackDescriptor(InventoryPackType type) const;
    /// The first experience descriptor, or none.
    const ExperienceDescriptor* GetDefaultExperienceDescriptor() const;
    /// The lookups, built on first use; a repeated key keeps the first entry (logged).
    const std::unordered_map<Currency, std::size_t>& ResourceDescriptorByTypes() const;
    const std::unordered_map<InventoryPackType, std::size_t>& InventoryPackDescriptorByTypes() const;

    static void Describe(Platform::Members<ResourcesLibrary>& m);

    std::vector<ResourceDescriptor> _resourceDescriptors;
    std::vector<InventoryPackDescriptor> _inventoryPackDescriptors;
    std::vector<ExperienceDescriptor> _experienceDescriptors;

private:
    mutable std::optional<std::unordered_map<Currency, std::size_t>> _resourceDescriptorByTypes;
    mutable std::optional<std::unordered_map<InventoryPackType, std::size_t>> _inventoryPackDescriptorByTypes;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::DescriptorsLibrary, "Game.DescriptorsLibrary")
PLATFORM_TYPE_NAME(Game::ResourcesLibrary, "Game.ResourcesLibrary")
