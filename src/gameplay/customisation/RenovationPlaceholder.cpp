#include "gameplay/customisation/RenovationPlaceholder.h"

namespace Game {

void RenovationPlaceholder::SellFurniture(bool /*addBucks*/, bool /*showFx*/) {
    if (WasSold) return;
    WasSold = true;
    _onSold.Raise(*this);
}

}  // namespace Game
