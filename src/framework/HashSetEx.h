#pragma once
// The standard hash set under the framework's own name.
#include <functional>
#include <unordered_set>

namespace Wendax {

/// The standard hash set with its constructors and nothing added.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class HashSetEx : public std::unordered_set<T, Hash, Equal> {
public:
    using std::unordered_set<T, Hash, Equal>::unordered_set;
};

}  // namespace Wendax
