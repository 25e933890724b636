#pragma once
// The burst of currency icons that scatter from where currency was earned and fly one after
// another into the currency's HUD counter. It changes no amount: the caller's callbacks do.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "state/Currency.h"
#include "ui/kit/CurrencyControl.h"

namespace Game {

/// Main thread; several bursts may fly at once. All timing is unscaled time.
class FlyingCurrencyFx {
public:
    static constexpr float Stagger = 0.03f;
    static constexpr float ScatterTime = 0.2f;
    static constexpr float FlightTime = 0.7f;

    /// The icons of one burst while they fly; a caller may keep it to stop them.
    using ParticleList = std::vector<Platform::ObjectRef<Platform::Image>>;

    /// One burst, filled by the caller: set Currency before CurrencyAmount, since the amount's
    /// icon count depends on the currency.
    class ShowOptions {
    public:
        Game::Currency Currency() const { return _currency; }
        /// Also looks up the currency's HUD counter; with one, Parent and TargetPosition default to
        /// the counter's rectangle and its icon's position (each only when unset).
        void SetCurrency(Game::Currency currency);
        std::int32_t CurrencyAmount() const { return _currencyAmount; }
        void SetCurrencyAmount(std::int32_t amount);
        /// Recomputed from the amount only while 0 or less, so a count set by hand stays.
        std::int32_t ParticlesCount = 0;
        Platform::Transform* Parent = nullptr;
        Platform::Vector3 SourcePosition;
        std::optional<Platform::Vector3> TargetPosition;
        float StartingScaleMin = 0.6f, StartingScaleMax = 1.0f;
        bool UseImageNativeSize = false;
        bool PreserveImageAspect = true;
        std::optional<float> PreferredImageWidth, PreferredImageHeight;
        bool IsFeedbackActive = true;
        Wendax::CurrencyControl* CurrencyControl = nullptr;
        std::function<void(bool)> SetCurrencyControlOnTop;
        /// Once when the burst is over or cannot run.
        std::function<void()> Callback;
        std::function<void()> FirstHitCallback;
        /// At every icon's landing.
        std::function<void()> FlyEndRepeatFx;

        /// A parent, a target and at least one icon.
        bool Validate() const;

    private:
        void UpdateParticlesCount();

        Game::Currency _currency = Game::Currency::Gems;
        std::int32_t _currencyAmount = 0;
    };

    /// Makes each icon on Get and destroys it on Return (the name notwithstanding, nothing is kept).
    class IParticlesPool {
    public:
        virtual ~IParticlesPool() = default;
        /// Null when no icon can be made.
        virtual Platform::Image* Get(Platform::Transform* parent) = 0;
        virtual void Return(Platform::Image* image);
    };

    /// "CurrencyParticle" objects showing the currency's small icon (none without a descriptor).
    class CurrencyDefinitionParticlesPool : public IParticlesPool {
    public:
        explicit CurrencyDefinitionParticlesPool(Game::Currency currency) : _currency(currency) {}
        Platform::Image* Get(Platform::Transform* parent) override;

    private:
        Game::Currency _currency;
    };

    /// Copies of a template image.
    class ImageParticlesPool : public IParticlesPool {
    public:
        explicit ImageParticlesPool(Platform::Image* image) : _template(image) {}
        Platform::Image* Get(Platform::Transform* parent) override;

    private:
        Platform::ObjectRef<Platform::Image> _template;
    };

    /// Copies of the template found at a resources path: the scene's template object of that name
    /// with an image. A wrong path logs an error and gives no icon.
    class CustomImageParticlesPool : public IParticlesPool {
    public:
        explicit CustomImageParticlesPool(std::string path) : _path(std::move(path)) {}
        Platform::Image* Get(Platform::Transform* parent) override;

    private:
        std::string _path;
        Platform::ObjectRef<Platform::Image> _template;
    };

    /// `value` below 15; else value / 100 for gems and / 10 for the others, kept within [15, 30].
    static std::int32_t GetParticlesCountFor(std::int32_t value, Game::Currency type);
    /// Invalid options call Callback and return; otherwise the burst with the currency's pool.
    static void Show(ShowOptions options, std::shared_ptr<ParticleList> particles = nullptr);
    /// The burst without validation; with no icon to show it calls nothing.
    static void Show(ShowOptions options, std::shared_ptr<IParticlesPool> pool,
                     std::shared_ptr<ParticleList> particles = nullptr);
    static void SetupParticle(Platform::Image& image, const ShowOptions& options);
};

}  // namespace Game
