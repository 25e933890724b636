/*
 * Ties the JSON member names of the descriptor assets to their fields and answers lookups by id,
 * currency, pack type or amount. The libraries hold plain lists; the first lookup on a list builds
 * a map from it, and later lookups reuse that map, so a list must be complete before its first
 * lookup and a later change to it is not indexed. DescriptorsById maps to addresses inside the
 * lists, while the resource lookups map to positions. A query by amount first asks the settings
 * hub for the band's pack type, then goes through the currency's own pack list.
 */
#include "economy/Descriptors.h"

#include <cctype>

#include "economy/ContentAssetReading.h"
#include "framework/records/ContentAssets.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "state/GameSettings.h"
#include "state/SettingsConverters.h"

namespace Game {

namespace {

// Adds the four texts inherited from DescriptorBase to the member table of the concrete type T, so
// every descriptor kind reads them under the same names. A kind with members of its own adds those
// separately.
template <class T>
void DescribeBase(Platform::Members<T>& m) {
    m.Field("_icon", &T::_icon).Field("_preview", &T::_preview).Field("_nameKey", &T::_nameKey).Field("_descriptionKey", &T::_descriptionKey);
}

// Since try_emplace leaves an existing entry untouched, a key at positions 0 and 3 keeps position
// 0 and the repeat is only logged. `what` is the start of the log sentence and should name the
// library and the key.
template <class K>
void IndexFirst(std::unordered_map<K, std::size_t>& map, K key, std::size_t index, const std::string& what) {
    if (!map.try_emplace(key, index).second) Platform::Console::LogError(what + " is listed twice; the first entry is kept.");
}

}  // namespace

void SimpleRewardDescriptor::Describe(Platform::Members<SimpleRewardDescriptor>& m) { DescribeBase(m); }

std::string MechanicDescriptor::Id() const {
    auto name = RenovationTaskTypeInfo::Name(_mechanicType);
    // The step through unsigned char is needed because std::tolower is undefined for negative
    // values other than EOF, which a plain char can hold.
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void MechanicDescriptor::Describe(Platform::Members<MechanicDescriptor>& m) {
    m.Field("_mechanicType", &MechanicDescriptor::_mechanicType);
    DescribeBase(m);
}

void RecyclingObjectDescriptor::Describe(Platform::Members<RecyclingObjectDescriptor>& m) {
    m.Field("_objectId", &RecyclingObjectDescriptor::_objectId);
    DescribeBase(m);
}

DescriptorsLibrary* DescriptorsLibrary::Instance() { return ContentAssetReading::LoadLibrary<DescriptorsLibrary>(ResourceName); }

void DescriptorsLibrary::ReadAsset(const Platform::JsonValue& document) { ContentAssetReading::ReadMembers(*this, document, ResourceName); }

// The map holds addresses of elements in the two descriptor vectors. Adding to, removing from or
// reassigning those vectors after the first call would leave the pointers dangling, because
// nothing here rebuilds the map.
const std::unordered_map<std::string, const IDescriptor*>& DescriptorsLibrary::DescriptorsById() const {
    if (_descriptorsById) return *_descriptorsById;
    auto& byId = _descriptorsById.emplace();
    // Taking the interface lets one lambda serve both kinds: the key comes from the virtual Id(),
    // whether that is a lower-cased type name or an object id.
    auto add = [&byId](const IDescriptor& descriptor) {
        if (!byId.try_emplace(descriptor.Id(), &descriptor).second)
            Platform::Console::LogError("DescriptorsLibrary: the id '" + descriptor.Id() + "' is listed twice; the first descriptor is kept.");
    };
    // The order decides who wins a shared id: a recycling object whose id equals that of a
    // mechanic is logged and left out, and the mechanic stays.
    for (const auto& descriptor : _mechanicsDescriptors) add(descriptor);
    for (const auto& descriptor : _recyclingObjectDescriptors) add(descriptor);
    return byId;
}

void DescriptorsLibrary::Describe(Platform::Members<DescriptorsLibrary>& m) {
    m.Field("_defaultReward", &DescriptorsLibrary::_defaultReward)
        .Field("_mechanicsDescriptors", &DescriptorsLibrary::_mechanicsDescriptors)
        .Field("_recyclingObjectDescriptors", &DescriptorsLibrary::_recyclingObjectDescriptors);
}

void ResourcePackDescriptor::Describe(Platform::Members<ResourcePackDescriptor>& m) {
    using D = ResourcePackDescriptor;
    m.Field("packType", &D::packType)
        .Field("smallIcon", &D::smallIcon)
        .Field("bigIcon", &D::bigIcon)
        .Field("bigIconOutlined", &D::bigIconOutlined)
        .Field("name", &D::name)
        .Field("resource3DObject", &D::resource3DObject)
        .Field("resource2DObject", &D::resource2DObject)
        .Field("shineColor", &D::shineColor, ColorConverter{});
}

// The cache stores positions rather than pointers because this struct is copied together with its
// cache: a position also fits the copy's own packDescriptors, whereas a pointer would still lead
// into the source object.
const ResourcePackDescriptor* ResourceDescriptor::Find(ResourcePackType type) const {
    if (!_packDescriptorByTypes) {
        auto& byType = _packDescriptorByTypes.emplace();
        for (std::size_t i = 0; i < packDescriptors.size(); ++i)
            IndexFirst(byType, packDescriptors[i].packType, i,
                       "ResourcesLibrary: the pack " + std::to_string(static_cast<int>(packDescriptors[i].packType)) + " of " +
                           CurrencyInfo::Name(resourceType));
    }
    auto found = _packDescriptorByTypes->find(type);
    // The bounds test covers a list that became shorter after the map was built; the result is
    // then null instead of a read past the end. The returned pointer lasts only as long as the
    // list is left unchanged.
    return found == _packDescriptorByTypes->end() || found->second >= packDescriptors.size() ? nullptr : &packDescriptors[found->second];
}

void ResourceDescriptor::Describe(Platform::Members<ResourceDescriptor>& m) {
    m.Field("resourceType", &ResourceDescriptor::resourceType).Field("packDescriptors", &ResourceDescriptor::packDescriptors);
}

void InventoryPackDescriptor::Describe(Platform::Members<InventoryPackDescriptor>& m) {
    using D = InventoryPackDescriptor;
    m.Field("inventoryPackType", &D::inventoryPackType)
        .Field("smallIcon", &D::smallIcon)
        .Field("bigIcon", &D::bigIcon)
        .Field("bigIconOutlined", &D::bigIconOutlined)
        .Field("name", &D::name)
        .Field("titleLocalisationKey", &D::titleLocalisationKey)
        .Field("resource3DObject", &D::resource3DObject)
        .Field("resource2DObject", &D::resource2DObject)
        .Field("shineColor", &D::shineColor, ColorConverter{});
}

void ExperienceDescriptor::Describe(Platform::Members<ExperienceDescriptor>& m) {
    using D = ExperienceDescriptor;
    m.Field("smallIcon", &D::smallIcon).Field("bigIcon", &D::bigIcon).Field("bigIconOutlined", &D::bigIconOutlined).Field("bigIconCleared", &D::bigIconCleared);
}

ResourcesLibrary* ResourcesLibrary::Instance() { return ContentAssetReading::LoadLibrary<ResourcesLibrary>(ResourceName); }

void ResourcesLibrary::ReadAsset(const Platform::JsonValue& document) { ContentAssetReading::ReadMembers(*this, document, ResourceName); }

// Maps each currency to its position in _resourceDescriptors. The packs inside an entry are not
// touched here; each entry indexes its own on its first Find.
const std::unordered_map<Currency, std::size_t>& ResourcesLibrary::ResourceDescriptorByTypes() const {
    if (!_resourceDescriptorByTypes) {
        auto& byType = _resourceDescriptorByTypes.emplace();
        for (std::size_t i = 0; i < _resourceDescriptors.size(); ++i)
            IndexFirst(byType, _resourceDescriptors[i].resourceType, i,
                       "ResourcesLibrary: the currency " + CurrencyInfo::Name(_resourceDescriptors[i].resourceType));
    }
    return *_resourceDescriptorByTypes;
}

const std::unordered_map<InventoryPackType, std::size_t>& ResourcesLibrary::InventoryPackDescriptorByTypes() const {
    if (!_inventoryPackDescriptorByTypes) {
        auto& byType = _inventoryPackDescriptorByTypes.emplace();
        for (std::size_t i = 0; i < _inventoryPackDescriptors.size(); ++i)
            IndexFirst(byType, _inventoryPackDescriptors[i].inventoryPackType, i,
                       "ResourcesLibrary: the pack type " + InventoryPackTypeInfo::Name(_inventoryPackDescriptors[i].inventoryPackType));
    }
    return *_inventoryPackDescriptorByTypes;
}

// Turns an amount into a picture in two steps: the currency's settings give the pack type for the
// amount, and the other overload finds that pack in this library. Each missing link on the way
// ends in null, so callers must be ready for no picture.
const ResourcePackDescriptor* ResourcesLibrary::GetResourceDescriptor(Currency resource, std::int32_t amount) const {
    const auto* hub = GameSettings::NullableInstance();
    if (!hub) return nullptr;
    const ResourceSettings* settings = nullptr;
    try {
        settings = hub->ResourcesSettings().FindResourceSettings(resource);
    } catch (const Platform::InvalidOperationException&) {
        return nullptr;  // the block is missing; logged when the hub was read
    }
    if (!settings) return nullptr;
    const auto packType = settings->GetResourceDescriptor(amount);
    // None ends the search here even if the content lists a pack of that type; the overload taking
    // a pack type makes no such exception and would look it up.
    if (packType == ResourcePackType::None) return nullptr;
    return GetResourceDescriptor(resource, packType);
}

// Two lookups in a row: with the currency at position 2 and the pack at position 1 of its list,
// the result is _resourceDescriptors[2].packDescriptors[1]. Null when either key is unknown.
const ResourcePackDescriptor* ResourcesLibrary::GetResourceDescriptor(Currency resource, ResourcePackType packType) const {
    const auto& byType = ResourceDescriptorByTypes();
    auto found = byType.find(resource);
    if (found == byType.end() || found->second >= _resourceDescriptors.size()) return nullptr;
    return _resourceDescriptors[found->second].Find(packType);
}

const InventoryPackDescriptor* ResourcesLibrary::GetInventoryPackDescriptor(InventoryPackType type) const {
    const auto& byType = InventoryPackDescriptorByTypes();
    auto found = byType.find(type);
    return found == byType.end() || found->second >= _inventoryPackDescriptors.size() ? nullptr : &_inventoryPackDescriptors[found->second];
}

const ExperienceDescriptor* ResourcesLibrary::GetDefaultExperienceDescriptor() const {
    return _experienceDescriptors.empty() ? nullptr : &_experienceDescriptors.front();
}

void ResourcesLibrary::Describe(Platform::Members<ResourcesLibrary>& m) {
    m.Field("_resourceDescriptors", &ResourcesLibrary::_resourceDescriptors)
        .Field("_inventoryPackDescriptors", &ResourcesLibrary::_inventoryPackDescriptors)
        .Field("_experienceDescriptors", &ResourcesLibrary::_experienceDescriptors);
}

}  // namespace Game
