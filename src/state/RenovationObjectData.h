#pragma once
// The save of one furniture placeholder: the chosen object and the variants offered.
#include <cstdint>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/VariantSlots.h"

namespace Game {

/// "i" = {guid hash of the chosen object, confirmed, sold} and "v" (VariantSlots).
class RenovationObjectData : public VariantSlots {
public:
    /// 0 for none.
    std::int32_t ObjectGuidHash() const { return At(0); }
    /// The library object's guid hash (0 for none) into entry 0 of "i".
    void SetObjectGuidHash(std::int32_t hash) { Set(0, hash); }
    bool IsConfirmed() const { return At(1) != 0; }
    void SetConfirmed(bool value) { Set(1, value ? 1 : 0); }
    bool IsSold() const { return At(2) != 0; }
    void SetSold(bool value) { Set(2, value ? 1 : 0); }
    const std::vector<std::int32_t>& Info() const { return _i; }

    static void Describe(Platform::Members<RenovationObjectData>& m);

private:
    std::int32_t At(std::size_t index) const { return index < _i.size() ? _i[index] : 0; }
    void Set(std::size_t index, std::int32_t value);

    std::vector<std::int32_t> _i = std::vector<std::int32_t>(3, 0);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RenovationObjectData);
