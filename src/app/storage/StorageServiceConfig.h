#pragma once
// The storage service's configuration: no settings; its configure callback marks the moment of
// start-up at which records are registered.
namespace Vornis::Storage {

class StorageServiceConfig {};

}  // namespace Vornis::Storage
