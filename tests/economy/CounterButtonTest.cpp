// The HUD counter's tap opens the store on its currency's section; a currency without one is a
// configuration error.
#include <gtest/gtest.h>

#include "economy/CounterButton.h"
#include "economy/EconomyTestSupport.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"

namespace {

// Taps a counter for each of four currencies and reads from the fake neighbours' call log which
// store section was opened and from where. A currency without a section has to throw.
class CounterButtonTest : public EconomyTests::EconomyTest {};

TEST_F(CounterButtonTest, TapOpensTheStoreOnTheCurrencysSection) {
    struct Case {
        Game::Currency currency;
        Game::StoreSectionType section;
    } cases[] = {{Game::Currency::Gems, Game::StoreSectionType::Gems},
                 {Game::Currency::Keys, Game::StoreSectionType::Keys},
                 {Game::Currency::Tickets, Game::StoreSectionType::Tickets},
                 {Game::Currency::Bucks, Game::StoreSectionType::Bucks}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.currency));
        _neighbours->calls.clear();
        auto& object = Platform::GameObject::Create("Counter");
        // The object stays inactive while it is put together, so that the currency and the button
        // are already set when the counter is enabled. Only then is the click raised.
        object.SetActive(false);
        auto& button = object.AddComponent<Wendax::UI::WenButton>();
        object.AddComponent<Game::CounterButton>().SetParts(c.currency, &button);
        object.SetActive(true);
        button.OnClick().Raise();
        EXPECT_EQ(_neighbours->calls,
                  std::vector<std::string>{"store " + std::to_string(static_cast<int>(c.section)) + " hud_counter"});
    }
    auto& likes = Platform::GameObject::Create("Likes").AddComponent<Game::CounterButton>();
    // No button is needed here, because ShowStoreScreen is called directly and the exception
    // reaches the test without passing through a click.
    likes.SetParts(Game::Currency::Likes, nullptr);
    EXPECT_THROW(likes.ShowStoreScreen(), Platform::NotImplementedException);
}

}  // namespace
