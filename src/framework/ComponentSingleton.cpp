#include "framework/ComponentSingleton.h"

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"

namespace Tovik::Detail {

void RejectDuplicateSingleton(Platform::Component& duplicate, const Platform::Component& kept) {
    // "type T." is the message's fixed wording, not the type's name.
    Platform::Console::LogError(duplicate.Name() + " was Destroyed because it is a duplicate of " + kept.Name() +
                                " singleton of type T.");
    Platform::Object::Destroy(&duplicate.GetGameObject());
}

}  // namespace Tovik::Detail
