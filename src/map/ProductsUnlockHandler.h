#pragma once
// Store products that unlock by conditions, indexed from the products settings.
#include <cstddef>

namespace Game {

class ProductsSettings;

/// One shared instance, made on first use; initialised by each build of the game layer and
/// de-initialised by its tear-down. The products settings declare no unlock descriptors yet, so
/// the index stays empty. Main thread.
class ProductsUnlockHandler {
public:
    static ProductsUnlockHandler& Instance();

    /// Indexes the settings' product unlock descriptors by id and condition.
    void Initialize(const ProductsSettings& settings);
    /// Forgets the index.
    void Deinit();

    bool IsInitialized() const { return _settings != nullptr; }
    std::size_t DescriptorsCount() const { return _descriptors; }

private:
    const ProductsSettings* _settings = nullptr;
    std::size_t _descriptors = 0;
};

}  // namespace Game
