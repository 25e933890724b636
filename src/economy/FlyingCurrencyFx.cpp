/*
 * Spawns one image per icon, drives each through its own tween sequences and reports back through
 * the callbacks in the options. Show moves the options into a shared Burst and loops over the
 * icons: the pool makes one, SetupParticle sizes it, Launch schedules its scatter, wait, flight
 * and fade, and Land hands it back to the pool. The flight's closures share ownership of the
 * Burst, since Show returns long before the icons land. They reach the icon through an ObjectRef,
 * because the scene may destroy it in mid-flight.
 */
#include "economy/FlyingCurrencyFx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "economy/Descriptors.h"
#include "economy/EconomyLinks.h"
#include "economy/EntityViews.h"
#include "economy/FeedbacksLibrary.h"
#include "economy/PrefabTemplates.h"
#include "framework/Random.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/TweenPresets.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using ImageRef = Platform::ObjectRef<Platform::Image>;

// One pool per currency, made by Show on first use and reused by later bursts. The registration is
// set up on the first call and empties the map when the Economy layer is reset; a burst in flight
// holds its own shared pointer to its pool.
std::map<Currency, std::shared_ptr<FlyingCurrencyFx::CurrencyDefinitionParticlesPool>>& Pools() {
    static std::map<Currency, std::shared_ptr<FlyingCurrencyFx::CurrencyDefinitionParticlesPool>> pools;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Economy, [] { pools.clear(); });
    return pools;
}

Platform::RectTransform& RectOf(Platform::GameObject& object) {
    auto* rect = object.GetComponent<Platform::RectTransform>();
    return rect ? *rect : object.AddComponent<Platform::RectTransform>();
}

Platform::Image* CopyUnder(const Platform::Image& original, Platform::Transform* parent) {
    auto& copy = Platform::Object::Instantiate(original.GetGameObject(), parent, false);
    // Switched on explicitly, so a copy of an inactive template still shows.
    copy.SetActive(true);
    return copy.GetComponent<Platform::Image>();
}

// What each icon's landing needs of the burst; shared by the closures of all its icons.
struct Burst {
    FlyingCurrencyFx::ShowOptions options;
    std::shared_ptr<FlyingCurrencyFx::IParticlesPool> pool;
    std::shared_ptr<FlyingCurrencyFx::ParticleList> particles;
};

void Land(Burst& burst, const ImageRef& icon, int index) {
    // An icon destroyed meanwhile (its parent went) has nothing left to land.
    auto* image = icon.Get();
    if (!image) return;
    if (burst.particles) std::erase(*burst.particles, icon);
    // Stops the tweens that carry the image as their id, such as the fade-out still running at
    // this moment, before the pool destroys what they animate.
    Tweens::Kill(image);
    burst.pool->Return(image);
    const auto& options = burst.options;
    if (options.FlyEndRepeatFx) options.FlyEndRepeatFx();
    // The wait grows with the index, so the highest index lands last: of 20 icons, index 19 lands
    // 19 * 0.03 + 0.9 = 1.47 s after launch, 0.03 s behind index 18.
    if (index == options.ParticlesCount - 1) {
        if (options.SetCurrencyControlOnTop) options.SetCurrencyControlOnTop(false);
        if (options.Callback) options.Callback();
    }
}

void PlayLandingFeedback() {
    auto* library = FeedbacksLibrary::Instance();
    if (auto* feedback = library ? library->FlyingCurrencyParticle() : nullptr) feedback->Play(nullptr, true);
}

void Launch(const std::shared_ptr<Burst>& burst, Platform::Image& image, int i) {
    const auto& options = burst->options;
    auto& transform = image.GetTransform();
    transform.SetPosition(options.SourcePosition);
    const float r = Tovik::Random::Range(30.0f, 150.0f);
    const float theta = Tovik::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // A random direction at 30 to 150 units from the source, in the plane of the screen axes x and
    // y.
    const Platform::Vector3 scatter{r * std::sin(theta), r * std::cos(theta), 0};
    const float wait = static_cast<float>(i) * FlyingCurrencyFx::Stagger;
    const ImageRef icon(&image);

    Platform::ObjectRef<Platform::GameObject> object(&image.GetGameObject());
    auto flight = Tweens::CreateSequence();
    flight.SetUpdate(true).SetId(&image);
    flight.Append(Tweens::To<Platform::Vector3>(
                      [object] { return object.Get() ? object.Get()->GetTransform().Position() : Platform::Vector3::zero; },
                      [object](Platform::Vector3 v) {
                          if (auto* o = object.Get()) o->GetTransform().SetPosition(v);
                      },
                      options.SourcePosition + scatter, FlyingCurrencyFx::ScatterTime)
                      .SetEase(Ease::OutExpo));
    // The wait follows the scatter, so the icons burst out together and then leave for the counter
    // one by one.
    flight.AppendInterval(wait);
    // Built now, at the source: the arc bends from there though the flight leaves the scattered point.
    flight.Append(Wendax::UI::TweenPresets::DOFlyTo(transform, *options.TargetPosition, FlyingCurrencyFx::FlightTime,
                                                    scatter.x > 0 ? -1 : 1, 0)
                      .SetEase(Ease::InOutQuad));
    // Icon 0 has no wait, so this fires 0.9 s after launch. It is appended ahead of Land, which
    // gives up the icon that the closure checks for.
    if (i == 0 && options.FirstHitCallback)
        flight.AppendCallback([burst, icon] {
            if (icon.Get()) burst->options.FirstHitCallback();
        });
    if (options.IsFeedbackActive)
        flight.AppendCallback([icon] {
            if (icon.Get()) PlayLandingFeedback();
        });
    flight.AppendCallback([burst, icon, i] { Land(*burst, icon, i); });

    image.SetColor({1, 1, 1, 0});
    auto fade = Tweens::CreateSequence();
    fade.SetUpdate(true).SetId(&image);
    fade.Append(Wendax::UI::UITweens::AlphaTo(image, 1, 0.1f));
    // For index 10 the wait is 0.3 s: the fade-out starts at 0.1 + 0.3 + 0.75 = 1.15 s, and the
    // landing at 0.2 + 0.3 + 0.7 = 1.2 s cuts it off halfway.
    fade.AppendInterval(wait + 0.75f);
    fade.Append(Wendax::UI::UITweens::AlphaTo(image, 0, 0.1f));

    const float s = Tovik::Random::Range(options.StartingScaleMin, options.StartingScaleMax);
    // A scale within 0.01 of full size gets no tween. Otherwise the icon grows to full size during
    // the flight alone: the delay covers the scatter and the wait.
    if (std::abs(s - 1) > 0.01f) {
        transform.SetLocalScale({s, s, s});
        Wendax::UI::UITweens::LocalScaleTo(transform, Platform::Vector3::one, FlyingCurrencyFx::FlightTime)
            .SetEase(Ease::InSine)
            .SetDelay(wait + FlyingCurrencyFx::ScatterTime)
            .SetUpdate(true)
            .SetId(&image);
    }
}

}  // namespace

// Options.

void FlyingCurrencyFx::ShowOptions::SetCurrency(Game::Currency currency) {
    _currency = currency;
    auto* hud = EconomyLinks::Hud();
    CurrencyControl = hud ? hud->GetCurrencyControl(currency) : nullptr;
    // Without a HUD or a counter nothing is defaulted, and the caller must supply Parent and
    // TargetPosition for Validate to pass.
    if (CurrencyControl) {
        if (!Parent)
            if (auto* rect = CurrencyControl->RectTransform()) Parent = &rect->GetTransform();
        if (!TargetPosition)
            if (auto* icon = CurrencyControl->Image()) TargetPosition = icon->GetTransform().Position();
    }
    UpdateParticlesCount();
}

void FlyingCurrencyFx::ShowOptions::SetCurrencyAmount(std::int32_t amount) {
    _currencyAmount = amount;
    UpdateParticlesCount();
}

void FlyingCurrencyFx::ShowOptions::UpdateParticlesCount() {
    // The first positive count sticks. With the amount still 0 the count stays 0, so SetCurrency
    // first leaves it open; an amount of 500 set first counts as gems and fixes 15 icons, where
    // another currency would get 30.
    if (ParticlesCount <= 0) ParticlesCount = GetParticlesCountFor(_currencyAmount, _currency);
}

bool FlyingCurrencyFx::ShowOptions::Validate() const { return Parent && TargetPosition && ParticlesCount > 0; }

// Pools.

void FlyingCurrencyFx::IParticlesPool::Return(Platform::Image* image) {
    if (image) Platform::Object::Destroy(&image->GetGameObject());
}

Platform::Image* FlyingCurrencyFx::CurrencyDefinitionParticlesPool::Get(Platform::Transform* parent) {
    auto& object = Platform::GameObject::Create("CurrencyParticle");
    object.GetTransform().SetParent(parent, false);
    RectOf(object);
    auto& image = object.AddComponent<Platform::Image>();
    const auto* library = ResourcesLibrary::Instance();
    const auto* pack = library ? library->GetResourceDescriptor(_currency, ResourcePackType::Pack0) : nullptr;
    image.SetSprite(pack ? NamedSprite(pack->smallIcon) : nullptr);
    // Keeps a layout group on the parent from arranging the icon while the tweens move it.
    object.AddComponent<Platform::LayoutElement>().IgnoreLayout = true;
    return &image;
}

Platform::Image* FlyingCurrencyFx::ImageParticlesPool::Get(Platform::Transform* parent) {
    auto* original = _template.Get();
    return original ? CopyUnder(*original, parent) : nullptr;
}

Platform::Image* FlyingCurrencyFx::CustomImageParticlesPool::Get(Platform::Transform* parent) {
    // Searched for on the first Get and then kept. A failed search leaves the reference empty, so
    // the next Get searches again.
    if (!_template) {
        auto* templates = PrefabTemplates::Instance();
        auto* found = templates ? templates->FindTemplate(_path) : nullptr;
        _template = found ? found->GetComponent<Platform::Image>() : nullptr;
    }
    auto* original = _template.Get();
    if (!original) {
        Platform::Console::LogError("Failed to laod resource at path '" + _path + "'");
        return nullptr;
    }
    return CopyUnder(*original, parent);
}

// The burst.

std::int32_t FlyingCurrencyFx::GetParticlesCountFor(std::int32_t value, Game::Currency type) {
    if (value < 15) return value;
    // For 2000 gems or 200 of another currency this gives 20. An amount of 15 gives 1, which the
    // clamp raises to 15, so the count never drops as the amount passes 14.
    const std::int32_t count = value / (type == Currency::Gems ? 100 : 10);
    return std::clamp(count, 15, 30);
}

void FlyingCurrencyFx::Show(ShowOptions options, std::shared_ptr<ParticleList> particles) {
    if (!options.Validate()) {
        if (options.Callback) options.Callback();
        return;
    }
    auto& pool = Pools()[options.Currency()];
    if (!pool) pool = std::make_shared<CurrencyDefinitionParticlesPool>(options.Currency());
    Show(std::move(options), pool, std::move(particles));
}

void FlyingCurrencyFx::Show(ShowOptions options, std::shared_ptr<IParticlesPool> pool,
                            std::shared_ptr<ParticleList> particles) {
    if (options.ParticlesCount < 1 || !pool || !options.TargetPosition) return;
    auto burst = std::make_shared<Burst>(Burst{std::move(options), std::move(pool), std::move(particles)});
    const auto& opts = burst->options;
    for (int i = 0; i < opts.ParticlesCount; ++i) {
        Platform::Image* image = burst->pool->Get(opts.Parent);
        // Icons launched earlier keep flying. None of them has the last index, so Callback is not
        // called a second time when they land.
        if (!image) {
            if (opts.Callback) opts.Callback();
            return;
        }
        SetupParticle(*image, opts);
        if (burst->particles) burst->particles->emplace_back(image);
        if (opts.SetCurrencyControlOnTop) opts.SetCurrencyControlOnTop(true);
        Launch(burst, *image, i);
    }
}

void FlyingCurrencyFx::SetupParticle(Platform::Image& image, const ShowOptions& options) {
    auto& rect = RectOf(image.GetGameObject());
    if (options.UseImageNativeSize) {
        // An image without a sprite has no native size and keeps the rectangle it came with.
        if (const auto& sprite = image.GetSprite()) {
            rect.SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, sprite->Width());
            rect.SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, sprite->Height());
        }
    } else {
        rect.SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, options.PreferredImageWidth.value_or(100));
        rect.SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, options.PreferredImageHeight.value_or(100));
    }
    image.SetPreserveAspect(options.PreserveImageAspect);
}

}  // namespace Game
