/*
 * Stores a section's name, refusing an empty one so that Name is either absent or has text.
 */
#include "framework/records/GameSettingsSectionAttribute.h"

#include <utility>

#include "platform/core/Errors.h"

namespace Wendax {

GameSettingsSectionAttribute::GameSettingsSectionAttribute(std::string name) {
    if (name.empty()) throw Platform::ArgumentNullException("name");
    _name = std::move(name);
}

}  // namespace Wendax
