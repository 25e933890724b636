#pragma once
// How a bundle offer looks: the view the store's bundle cards and the game events' offers show for
// an offer id.
#include <string>

namespace Game {

struct BundleOfferViewDescriptor {
    std::string OfferId;
    std::string View;
};

}  // namespace Game
