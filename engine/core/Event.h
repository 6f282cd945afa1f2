#pragma once
// Multicast events. The subscriber list is replaced as a whole on every change, so a handler may
// subscribe or unsubscribe (itself or others) while the event is being raised; a raise always runs
// the list as it was when the raise began.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kibo {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId subscribe(Handler handler) {
        auto next = std::make_shared<List>(*list_);
        SubscriptionId id = ++lastId_;
        next->push_back({id, std::move(handler)});
        list_ = std::move(next);
        return id;
    }

    // Removes one subscription; an unknown id changes nothing.
    void unsubscribe(SubscriptionId id) {
        auto next = std::make_shared<List>();
        for (const auto& entry : *list_)
            if (entry.id != id) next->push_back(entry);
        list_ = std::move(next);
    }

    void clear() { list_ = std::make_shared<List>(); }
    bool hasSubscribers() const { return !list_->empty(); }
    std::size_t subscriberCount() const { return list_->size(); }

    void raise(Args... args) const {
        std::shared_ptr<const List> snapshot = list_;
        for (const auto& entry : *snapshot) entry.handler(args...);
    }
    void operator()(Args... args) const { raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        SubscriptionId id;
        Handler handler;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> list_ = std::make_shared<List>();
    SubscriptionId lastId_ = 0;
};

}  // namespace kibo
