#include "services/localization/HandlerList.h"

#include <algorithm>

namespace Wendax::Localization {
namespace {
std::atomic<HandlerList::HandlerId> lastId{0};
}

template <class Change>
void HandlerList::Update(Change&& change) {
    auto current = _list.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        change(*next);
        if (_list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
    }
}

HandlerList::HandlerId HandlerList::Add(Handler handler) {
    if (!handler) return 0;
    const HandlerId id = ++lastId;
    Update([&](List& list) { list.push_back({id, handler}); });
    return id;
}

void HandlerList::Remove(HandlerId id) {
    if (id == 0) return;
    Update([id](List& list) { std::erase_if(list, [id](const Entry& entry) { return entry.id == id; }); });
}

void HandlerList::Raise() const {
    const auto snapshot = _list.load();
    for (const auto& entry : *snapshot) entry.handler();
}

std::size_t HandlerList::Count() const { return _list.load()->size(); }

}  // namespace Wendax::Localization
