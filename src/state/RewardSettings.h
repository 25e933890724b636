#pragma once
// A reward definition: the kind of reward, what it grants and how much.
#include <cstdint>
#include <string>

#include "platform/data/RecordCodec.h"
#include "state/EntityType.h"

namespace Game {

/// Elements "_rewardType", "_id" and "_value" (content may write the value as a float; it is read
/// to the nearest integer, halves to even).
class RewardSettings {
public:
    static RewardSettings Create(EntityType rewardType, std::string id, std::int32_t value);

    EntityType RewardType() const { return _rewardType; }
    /// A currency name, a guid, a pack, mission, map object or other id, by the kind.
    const std::string& Id() const { return _id; }
    std::int32_t Value() const { return _value; }
    void SetId(std::string id) { _id = std::move(id); }

    static void Describe(Platform::Members<RewardSettings>& m);
    friend bool operator==(const RewardSettings&, const RewardSettings&) = default;

private:
    EntityType _rewardType = EntityType::None;
    std::string _id;
    std::int32_t _value = 0;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RewardSettings);
