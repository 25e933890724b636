#include "ui/kit/KitSceneTypes.h"

#include "platform/audio/AudioSceneTypes.h"
#include "platform/scene/ComponentTypes.h"
#include "ui/kit/Vfx.h"

namespace Wendax::UI::KitSceneTypes {

void Register() {
    Platform::ComponentTypes::Register<Vfx>("Vfx", [](Platform::Members<Vfx>& m) {
        m.Property<std::vector<std::shared_ptr<Platform::AudioClip>>>("Clips", &Vfx::Clips, &Vfx::SetClips);
    });
}

}  // namespace Wendax::UI::KitSceneTypes
