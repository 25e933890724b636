#pragma once
// How a bundle offer looks: the views the store's bundle cards, the bundle offer screen, the HUD's
// offer buttons and the game events' offers show for an offer id.
#include <string>

namespace Game {

struct BundleOfferViewDescriptor {
    std::string OfferId;
    /// The card's view in the energy store.
    std::string View;
    /// The full, short and content views of the store and the bundle offer screen.
    std::string FullView, ShortView, ContentView;
    /// The localized format of the HUD button's description; "{0}" is the offer's item total.
    std::string ButtonView;
    /// The price text's colour, as "#RRGGBB"; empty: the card's own.
    std::string PriceColor;
};

}  // namespace Game
