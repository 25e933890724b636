/*
 * Hands a newly built music loader to the sound manager on each call. With no manager yet it
 * returns and remembers nothing, so it has to be called again once the manager exists.
 */
#include "game/AudioHelper.h"

#include "assets/AddressableMusicLoader.h"
#include "framework/EngineConsoleLogger.h"
#include "sdk/ZentrikLogger.h"
#include "services/audio/SoundTovikger.h"

namespace Game {

void AudioHelper::Initialize() {
    auto* manager = Tovik::Audio::SoundTovikger::Instance();
    if (!manager) return;
    using Wendax::Loggers::LogLevel;
    std::vector<std::shared_ptr<Wendax::Loggers::ILogger>> loggers{
        std::make_shared<Wendax::Loggers::EngineConsoleLogger>(LogLevel::Error),
        std::make_shared<ZentrikSdk::ZentrikLogger>("music_loader", LogLevel::Error)};
    manager->SetMusicLoader(std::make_shared<Wendax::Assets::AddressableMusicLoader>(true, nullptr, loggers));
}

}  // namespace Game
