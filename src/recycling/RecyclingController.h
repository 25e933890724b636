#pragma once
// Recycling as the economy sees it. Until recycling is built there are no recycling objects or
// orders, and unlocking changes nothing.
#include "economy/IRecycling.h"

namespace Game {

class RecyclingController final : public IRecycling {
public:
    std::int32_t CompletedOrdersCount() const override;
    std::int32_t CompletedPredefinedOrdersCount() const override;
    std::int32_t GetPredefinedRecyclingOrdersCount() const override;
    std::int32_t GetRecyclingObjectsCount(RecyclingObjectState, const StateComparison&) const override;
    void UnlockRecyclingObject(const std::string&) override;
};

}  // namespace Game
