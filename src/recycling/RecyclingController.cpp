#include "recycling/RecyclingController.h"

namespace Game {

std::int32_t RecyclingController::CompletedOrdersCount() const { return 0; }
std::int32_t RecyclingController::CompletedPredefinedOrdersCount() const { return 0; }
std::int32_t RecyclingController::GetPredefinedRecyclingOrdersCount() const { return 0; }
std::int32_t RecyclingController::GetRecyclingObjectsCount(RecyclingObjectState, const StateComparison&) const { return 0; }
void RecyclingController::UnlockRecyclingObject(const std::string&) {}
void RecyclingController::Sync(bool) {}

}  // namespace Game
