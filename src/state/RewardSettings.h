#pragma once
// A reward definition: the kind of reward, what it grants and how much; and the form that carries
// a description key for the reward's presentation.
#include <cstdint>
#include <string>

#include "platform/data/RecordCodec.h"
#include "state/EntityType.h"

namespace Game {

/// Elements "_rewardType", "_id" and "_value" (content may write the value as a float; it is read
/// to the nearest integer, halves to even).
class RewardSettings {
public:
    RewardSettings() = default;
    RewardSettings(const RewardSettings&) = default;
    RewardSettings(RewardSettings&&) = default;
    RewardSettings& operator=(const RewardSettings&) = default;
    RewardSettings& operator=(RewardSettings&&) = default;
    virtual ~RewardSettings() = default;

    static RewardSettings Create(EntityType rewardType, std::string id, std::int32_t value);

    EntityType RewardType() const { return _rewardType; }
    /// A currency name, a guid, a pack, mission, map object or other id, by the kind.
    const std::string& Id() const { return _id; }
    std::int32_t Value() const { return _value; }
    void SetId(std::string id) { _id = std::move(id); }
    /// The localisation key of a detailed definition; null for a plain one.
    virtual const std::string* DescriptionKey() const { return nullptr; }

    static void Describe(Platform::Members<RewardSettings>& m);
    friend bool operator==(const RewardSettings& a, const RewardSettings& b) {
        return a._rewardType == b._rewardType && a._id == b._id && a._value == b._value;
    }

private:
    EntityType _rewardType = EntityType::None;
    std::string _id;
    std::int32_t _value = 0;
};

/// A definition with element "_descriptionKey" as well; the entity made from it carries the key.
class DetailedRewardSettings : public RewardSettings {
public:
    DetailedRewardSettings() = default;
    DetailedRewardSettings(RewardSettings settings, std::string descriptionKey)
        : RewardSettings(std::move(settings)), _descriptionKey(std::move(descriptionKey)) {}

    const std::string* DescriptionKey() const override { return &_descriptionKey; }

    static void Describe(Platform::Members<DetailedRewardSettings>& m);

private:
    std::string _descriptionKey;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RewardSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::DetailedRewardSettings);
