#include "ui/kit/Confetti.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Object.h"

namespace Wendax::UI {

void Confetti::Show() {
    ++_shown;
    auto* root = _rootParticle.Get();
    if (root) root->Play();
    // The side streams play with the root when they sit below it; others are started alone.
    for (auto* side : {_leftParticle.Get(), _rightParticle.Get()})
        if (side && (!root || !side->IsPlaying())) side->Play(false);
}

void Confetti::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_rootParticle);
    remap.Remap(_leftParticle);
    remap.Remap(_rightParticle);
}

}  // namespace Wendax::UI
