#pragma once
// Configuration of the user input service.
#include <memory>

#include "framework/IBackButtonController.h"
#include "framework/ITouchesController.h"

namespace Wendax {

/// Controllers left unset are replaced by the default kinds when the service runs.
struct UserInputServiceConfig {
    std::shared_ptr<ITouchesController> TouchesController;
    std::shared_ptr<IBackButtonController> BackButtonController;
};

}  // namespace Wendax
