#pragma once
// The failure of a storage read that had to find its object.
#include <string>

#include "platform/core/Errors.h"

namespace Galvora {

/// "There is no object with key '{key}' in collection '{collection}'."
class StorageObjectNotFoundException : public Platform::Exception {
public:
    StorageObjectNotFoundException(const std::string& collection, const std::string& key);
    std::string_view TypeName() const override { return "Galvora.StorageObjectNotFoundException"; }
};

}  // namespace Galvora
