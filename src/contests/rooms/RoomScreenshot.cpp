#include "contests/rooms/RoomScreenshot.h"

#include "contests/rooms/RoomDesign.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"

namespace Game {

RoomScreenshot& RoomScreenshot::Instance() {
    static std::unique_ptr<RoomScreenshot> instance;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Contests, [] { instance.reset(); });
    if (!instance) instance = std::make_unique<RoomScreenshot>();
    return *instance;
}

Platform::Task<void> RoomScreenshot::LoadRoomAsync(const RoomDesign& design) {
    Platform::Console::Log("RoomScreenshot: load " + design.roomID);
    return Platform::CompletedTask();
}

Platform::Task<void> RoomScreenshot::ApplyDesignAsync(const RoomDesign& design) {
    Platform::Console::Log("RoomScreenshot: apply " + design.roomID + "/" + std::to_string(design.designN));
    return Platform::CompletedTask();
}

std::shared_ptr<Platform::Texture2D> RoomScreenshot::TakePicture(std::int32_t background) {
    Platform::Console::Log("RoomScreenshot: picture " + std::to_string(background));
    return std::make_shared<Platform::Texture2D>(1, 1);
}

Platform::Task<void> RoomScreenshot::UnloadRoomAsync() {
    Platform::Console::Log("RoomScreenshot: unload");
    return Platform::CompletedTask();
}

}  // namespace Game
