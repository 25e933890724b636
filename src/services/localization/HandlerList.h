#pragma once
// A list of argument-less handlers that can be changed from any thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Wendax::Localization {

/// Add and Remove swap in a new immutable list with compare-and-swap, so they are safe from any
/// thread; Raise calls the handlers of the list it finds (a handler removed meanwhile still gets
/// that call). Ids are unique in the process; 0 is never handed out.
class HandlerList {
public:
    using Handler = std::function<void()>;
    using HandlerId = std::uint64_t;

    /// An empty function is not added (0 is returned).
    HandlerId Add(Handler handler);
    /// Unknown ids are ignored.
    void Remove(HandlerId id);
    void Raise() const;
    std::size_t Count() const;

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class Change>
    void Update(Change&& change);

    std::atomic<std::shared_ptr<const List>> _list{std::make_shared<const List>()};
};

}  // namespace Wendax::Localization
