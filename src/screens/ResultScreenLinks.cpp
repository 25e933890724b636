/*
 * Keeps the single installed links object in a function-local static; the registered process state
 * reset drops it, after which Current returns null until the next Install.
 */
#include "screens/ResultScreenLinks.h"

#include "platform/core/ProcessState.h"

namespace Game {

namespace {

std::shared_ptr<IResultScreenLinks>& Installed() {
    static std::shared_ptr<IResultScreenLinks> links;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Screens, [] { links.reset(); });
    return links;
}

}  // namespace

void ResultScreenLinks::Install(std::shared_ptr<IResultScreenLinks> links) { Installed() = std::move(links); }
IResultScreenLinks* ResultScreenLinks::Current() { return Installed().get(); }

}  // namespace Game
