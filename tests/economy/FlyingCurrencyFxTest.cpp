// The flying-currency burst: icon counts, the timeline of landings and callbacks on real time,
// defaults taken from the HUD counter, failing pools, and icons that vanish mid-flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/FlyingCurrencyFx.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/CurrencyControl.h"

namespace {

using Game::Currency;
using Game::FlyingCurrencyFx;
using Platform::Vector3;

// Records what a burst calls and when, on a clock that only Play() moves. Show() runs some
// callbacks before any tick; these are recorded at time 0.
class FlyingCurrencyFxTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        _parent = &Platform::GameObject::Create("Hud");
    }
    /// Real seconds in small steps while the game's time stands still.
    void Play(double seconds, double step = 0.005) {
        // The scaled step is 0, so only tweens that run on real time move. The small margin keeps
        // rounding in the summed steps from adding an extra tick. The clock moves after the tick,
        // so a callback is recorded with the time at which its step began.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            Platform::Tweening::TweenEngine::Instance().Tick(0.0f, static_cast<float>(step));
            _now += step;
        }
    }

    /// Options of a burst of `count` icons from (0, 0, 0) to (500, 800, 0), recording its callbacks
    /// with the time they ran.
    FlyingCurrencyFx::ShowOptions Options(int count) {
        FlyingCurrencyFx::ShowOptions options;
        options.ParticlesCount = count;
        options.Parent = &_parent->GetTransform();
        options.TargetPosition = Vector3(500, 800, 0);
        // The callbacks hold copies of this recorder, so they still work after Options() has
        // returned; the recorder itself points to the fixture.
        auto record = [this](std::string what) { _events.push_back({std::move(what), _now}); };
        options.Callback = [record] { record("done"); };
        options.FirstHitCallback = [record] { record("first hit"); };
        options.FlyEndRepeatFx = [record] { record("landed"); };
        options.SetCurrencyControlOnTop = [record](bool top) { record(top ? "on top" : "back"); };
        return options;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : _events) names.push_back(e.what);
        return names;
    }
    // The counter goes down only on events of the wanted name, so nth = 0 is the first match. A
    // missing event gives -1, which fails any comparison with an expected time.
    double TimeOf(const std::string& what, int nth = 0) const {
        for (const auto& e : _events)
            if (e.what == what && nth-- == 0) return e.at;
        return -1;
    }

    struct Event {
        std::string what;
        double at;
    };
    std::vector<Event> _events;
    double _now = 0;
    Platform::GameObject* _parent = nullptr;
};

// Below 15 there is one icon per unit. Above that the amount is divided, by 100 for gems and by 10
// for bucks, and kept between 15 and 30: 1599 gems give 15, 2500 give 25, 10000 are capped at 30,
// and 290 bucks give 29.
TEST_F(FlyingCurrencyFxTest, IconCountFollowsAmountAndCurrency) {
    struct Case {
        std::int32_t amount;
        Currency currency;
        std::int32_t icons;
    } cases[] = {{0, Currency::Gems, 0},     {14, Currency::Gems, 14},    {15, Currency::Gems, 15},
                 {1599, Currency::Gems, 15}, {2500, Currency::Gems, 25},  {3000, Currency::Gems, 30},
                 {10000, Currency::Gems, 30}, {200, Currency::Bucks, 20}, {290, Currency::Bucks, 29},
                 {150, Currency::Keys, 15},  {14, Currency::Bucks, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(FlyingCurrencyFx::GetParticlesCountFor(c.amount, c.currency), c.icons);
        FlyingCurrencyFx::ShowOptions options;
        // The currency goes first because the count is worked out when the amount is set, using
        // the currency known at that moment.
        options.SetCurrency(c.currency);
        options.SetCurrencyAmount(c.amount);
        EXPECT_EQ(options.ParticlesCount, c.icons);
    }
    // 500 counted as gems gives 5, raised to 15. Setting bucks afterwards does not count again; in
    // the right order the result would have been 30.
    FlyingCurrencyFx::ShowOptions early;
    early.SetCurrencyAmount(500);
    early.SetCurrency(Currency::Bucks);
    EXPECT_EQ(early.ParticlesCount, 15) << "the amount set before the currency counted as gems";
    FlyingCurrencyFx::ShowOptions byHand;
    byHand.ParticlesCount = 3;
    byHand.SetCurrency(Currency::Bucks);
    byHand.SetCurrencyAmount(500);
    EXPECT_EQ(byHand.ParticlesCount, 3) << "a count set by hand stays";
}

// Icons land 0.03 s apart starting at 0.9 s, so three of them land at 0.90, 0.93 and 0.96. The
// first hit comes with the first landing, and the burst is done with the last.
TEST_F(FlyingCurrencyFxTest, IconsLandOneAfterAnotherOnRealTime) {
    // The caller's list holds the icons in flight: three right after Show(), none once they have
    // landed.
    auto particles = std::make_shared<FlyingCurrencyFx::ParticleList>();
    FlyingCurrencyFx::Show(Options(3), std::make_shared<FlyingCurrencyFx::CurrencyDefinitionParticlesPool>(Currency::Gems),
                           particles);
    // The counter is brought on top once per icon, already during Show(), but sent back only once,
    // after the last landing.
    EXPECT_EQ(Names(), (std::vector<std::string>{"on top", "on top", "on top"}));
    EXPECT_EQ(particles->size(), 3u);
    EXPECT_EQ(_parent->ChildCount(), 3u);
    Play(1.2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"on top", "on top", "on top", "first hit", "landed", "landed", "landed",
                                                 "back", "done"}));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The tolerance covers two steps of 0.005 s and a little rounding.
        EXPECT_NEAR(TimeOf("landed", i), 0.9 + 0.03 * i, 0.011);
    }
    EXPECT_NEAR(TimeOf("first hit"), 0.9, 0.011);
    EXPECT_NEAR(TimeOf("done"), 0.96, 0.011);
    EXPECT_TRUE(particles->empty());
    RunFrames(1);
    EXPECT_EQ(_parent->ChildCount(), 0u) << "every icon went back to the pool";
}

// The final callback must run even when nothing can fly, or a caller waiting for it would never go
// on. None of the other callbacks runs, so the counter is not brought on top either. Each Show()
// adds exactly one "done".
TEST_F(FlyingCurrencyFxTest, InvalidOptionsAndEmptyBurstsCallBackAtOnce) {
    auto none = Options(0);
    FlyingCurrencyFx::Show(none);
    EXPECT_EQ(Names(), std::vector<std::string>{"done"}) << "no icons: nothing flies";
    auto noTarget = Options(3);
    noTarget.TargetPosition.reset();
    FlyingCurrencyFx::Show(noTarget);
    auto noParent = Options(3);
    noParent.Parent = nullptr;
    FlyingCurrencyFx::Show(noParent);
    EXPECT_EQ(Names(), (std::vector<std::string>{"done", "done", "done"}));
    EXPECT_EQ(_parent->ChildCount(), 0u);
}

TEST_F(FlyingCurrencyFxTest, CurrencyTakesParentAndTargetFromItsHudCounter) {
    auto& hud = Platform::GameObject::Create("Counter");
    auto& rect = hud.AddComponent<Platform::RectTransform>();
    auto& icon = hud.CreateChild("Icon").AddComponent<Platform::Image>();
    // The icon gets a position of its own so that the target can be told apart from the counter's:
    // icons fly to the counter's image but are placed under the counter itself.
    icon.GetTransform().SetPosition({40, 900, 0});
    auto& control = hud.AddComponent<Wendax::CurrencyControl>();
    control.SetImage(&icon);
    _neighbours->controls[Currency::Bucks] = &control;

    FlyingCurrencyFx::ShowOptions options;
    options.SetCurrency(Currency::Bucks);
    options.SetCurrencyAmount(12);
    EXPECT_EQ(options.CurrencyControl, &control);
    EXPECT_EQ(options.Parent, &rect.GetTransform());
    ASSERT_TRUE(options.TargetPosition);
    EXPECT_EQ(*options.TargetPosition, Vector3(40, 900, 0));
    EXPECT_TRUE(options.Validate());

    // No counter is registered for gems, so nothing fills in the parent and target, and the
    // options stay invalid although the count is set.
    FlyingCurrencyFx::ShowOptions gems;
    gems.SetCurrency(Currency::Gems);
    gems.SetCurrencyAmount(12);
    EXPECT_FALSE(gems.Validate()) << "no counter: neither parent nor target";
}

TEST_F(FlyingCurrencyFxTest, APoolThatCannotMakeIconsEndsTheBurst) {
    Platform::ConsoleCapture capture;
    // Three icons are asked for but one message is logged, and the counter is never brought on
    // top: the burst ends inside Show() with its final callback.
    FlyingCurrencyFx::Show(Options(3), std::make_shared<FlyingCurrencyFx::CustomImageParticlesPool>("ui/no_such_icon"));
    EXPECT_EQ(capture.Count("Failed to laod resource at path 'ui/no_such_icon'"), 1u);
    EXPECT_EQ(Names(), std::vector<std::string>{"done"});
    Play(1.2);
    EXPECT_EQ(Names(), std::vector<std::string>{"done"}) << "nothing flies";
}

TEST_F(FlyingCurrencyFxTest, IconsDestroyedMidFlightLandNowhere) {
    // The template sits under the other parent, so destroying the layer takes the flying icons but
    // leaves the template that the pool copies from.
    auto& icon = _parent->CreateChild("Template").AddComponent<Platform::Image>();
    icon.GetGameObject().SetActive(false);
    auto& layer = Platform::GameObject::Create("Layer");
    auto options = Options(2);
    options.Parent = &layer.GetTransform();
    FlyingCurrencyFx::Show(options, std::make_shared<FlyingCurrencyFx::ImageParticlesPool>(&icon));
    // 0.5 s is before the first landing at 0.9 s, so both icons are still in the air when their
    // layer goes.
    Play(0.5);
    Platform::Object::Destroy(&layer);
    RunFrames(1);
    // Brings the clock to 1.5 s, well past the 0.93 s at which the second icon would have landed.
    // With no landing there is also no "back" and no "done", so code waiting for the final
    // callback gets none in this case.
    Play(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"on top", "on top"})) << "no landing of a destroyed icon";
}

}  // namespace
