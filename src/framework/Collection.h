#pragma once
// Null-safe emptiness of sequences.
#include <ranges>

namespace Tovik {

class Collection {
public:
    /// True for a null sequence or one without elements.
    template <class Sequence>
    static bool IsNullOrEmpty(const Sequence* sequence) {
        return !sequence || std::ranges::empty(*sequence);
    }
};

}  // namespace Tovik
