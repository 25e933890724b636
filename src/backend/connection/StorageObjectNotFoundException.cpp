#include "backend/connection/StorageObjectNotFoundException.h"

namespace Galvora {

StorageObjectNotFoundException::StorageObjectNotFoundException(const std::string& collection, const std::string& key)
    : Platform::Exception("There is no object with key '" + key + "' in collection '" + collection + "'.") {}

}  // namespace Galvora
