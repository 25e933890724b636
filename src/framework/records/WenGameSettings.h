#pragma once
// The settings hub: the one asset "GameSettings" holding the build configuration, the
// development switches, the start-up logger settings and, in the game's hub type, every game
// setting.
//
// WenGameSettings<> is the framework's hub; the game's hub derives from WenGameSettings<Hub>,
// declares its sections in Describe (those are the keys of remote configuration) and calls
// WenGameSettings<>::SetAssetType<Hub>() before the hub is first used. The members of the base
// are not JSON members: no remote configuration reads or writes them. Main thread only.
#include <functional>
#include <memory>

#include "framework/BootstrapLoggerSettings.h"
#include "framework/ScriptableAsset.h"
#include "framework/records/BuildConfiguration.h"
#include "framework/records/DevelopmentBuildSettings.h"
#include "platform/data/JsonValueFwd.h"
#include "platform/data/RecordCodec.h"
#include "platform/data/SerializationContext.h"

namespace Wendax {

template <class T = void>
class WenGameSettings;

/// The framework's settings hub.
template <>
class WenGameSettings<void> : public Tovik::ScriptableAsset {
public:
    static constexpr const char* ResourceName = "GameSettings";

    /// The held hub while it is alive; else the resource "GameSettings" (from the registry, or
    /// read from the content folder), held; else, with createIfNotExists, a new hub with the
    /// defaults (release), held; else null, and the next call looks again.
    static WenGameSettings* GetInstance(bool createIfNotExists);
    static WenGameSettings* Instance() { return GetInstance(true); }
    static WenGameSettings* NullableInstance() { return GetInstance(false); }

    /// The type the hub is made as, from the content or empty: the game's hub type.
    template <class THub>
    static void SetAssetType() {
        SetFactory([] { return CreateInstance<THub>(); });
    }
    /// Makes the start-up logger read the hub's BootstrapLoggerSettings; call before the
    /// engine's first start-up stage.
    static void InstallBootstrapLoggerSettingsProvider();
    /// Forgets the held hub and the asset type.
    static void ResetForTests();

    Wendax::BuildConfiguration BuildConfiguration() const { return _buildConfiguration; }
    void SetBuildConfiguration(Wendax::BuildConfiguration configuration);
    /// Staging counts as development.
    bool IsDevelopmentBuild() const { return _buildConfiguration != Wendax::BuildConfiguration::Release; }
    Wendax::DevelopmentBuildSettings& DevelopmentBuildSettings() { return _developmentBuildSettings; }
    const Wendax::DevelopmentBuildSettings& DevelopmentBuildSettings() const { return _developmentBuildSettings; }
    /// Its development flag follows the build configuration.
    const Loggers::BootstrapLoggerSettings& BootstrapLoggerSettings() const { return _bootstrapLoggerSettings; }

    /// Release, console on, ads simulation off.
    virtual void ResetDeveloperBuildSettings();
    /// The authoring editor's reset of the asset.
    virtual void Reset();
    /// Marks the asset changed for the authoring editor; nothing in the built application.
    void MarkChangedSafety() {}

    /// Overlays remote configuration on the hub's run-time type (the base's members are out of
    /// reach). Throws SerializationException for a document that does not fit.
    virtual void MergeRemoteConfig(const Platform::JsonValue& overlay);
    /// Fills the hub from its authored document: the base's members, then the run-time type's.
    virtual void ReadAsset(const Platform::JsonValue& document);

    /// No JSON members.
    static void Describe(Platform::Members<WenGameSettings>&) {}

    WenGameSettings() = default;

protected:
    void ReadBaseAsset(const Platform::JsonValue& document);

private:
    using Factory = std::function<std::shared_ptr<WenGameSettings>()>;
    static void SetFactory(Factory factory);
    void SyncLoggerBuildKind();

    Wendax::BuildConfiguration _buildConfiguration = Wendax::BuildConfiguration::Release;
    Wendax::DevelopmentBuildSettings _developmentBuildSettings;
    Loggers::BootstrapLoggerSettings _bootstrapLoggerSettings;
};

/// Base of the game's hub type T (class Hub : public WenGameSettings<Hub>).
template <class T>
class WenGameSettings : public WenGameSettings<void> {
public:
    /// The hub as T; null when there is none or it is of another type.
    static T* Instance() { return dynamic_cast<T*>(WenGameSettings<>::Instance()); }
    static T* NullableInstance() { return dynamic_cast<T*>(WenGameSettings<>::NullableInstance()); }

    void MergeRemoteConfig(const Platform::JsonValue& overlay) override {
        Platform::ReadContext ctx(Platform::DataFormat::Text);
        Platform::RecordCodec<T>::MergeInPlace(overlay, static_cast<T&>(*this), ctx);
    }
    void ReadAsset(const Platform::JsonValue& document) override {
        ReadBaseAsset(document);
        Platform::ReadContext ctx(Platform::DataFormat::Text);
        Platform::RecordCodec<T>::ReadInPlace(document, static_cast<T&>(*this), ctx);
    }
};

}  // namespace Wendax
