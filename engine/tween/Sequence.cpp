/*
 * Keeps a list of tweens and callbacks with their start times and plays them against the
 * sequence's own clock. Adding an item can only push the end later, and that end is the duration
 * by which the base class decides that the sequence is complete.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/TweenSystem.h"

namespace kibo {

Sequence::Sequence() : Tween(0, nullptr, {}, nullptr) { setEase(Ease::Linear); }

void Sequence::add(double at, TweenPtr tween) {
    if (!tween) return;
    tween->nested_ = true;
    if (TweenSystem* system = TweenSystem::current()) system->forget(*tween);
    // The child's delay is part of its slot: at 2, with delay 0.5 and duration 1, the end becomes
    // 3.5. A delay set on the child afterwards does not move the end.
    end_ = std::max(end_, at + tween->delay() + tween->duration());
    items_.push_back({at, std::move(tween), nullptr, false});
}

Sequence& Sequence::append(TweenPtr tween) {
    // Recorded before add moves the end, so that a following join starts with this tween and not
    // after it.
    lastStart_ = end_;
    add(end_, std::move(tween));
    return *this;
}

Sequence& Sequence::join(TweenPtr tween) {
    add(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::insert(float seconds, TweenPtr tween) {
    add(std::max(0.0f, seconds), std::move(tween));
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    end_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) { return insertCallback(static_cast<float>(end_), std::move(callback)); }

Sequence& Sequence::insertCallback(float seconds, std::function<void()> callback) {
    Item item;
    item.at = std::max(0.0f, seconds);
    item.callback = std::move(callback);
    end_ = std::max(end_, item.at);
    items_.push_back(std::move(item));
    return *this;
}

void Sequence::advance(double local) {
    // Items run in the order of their start; a callback may kill the sequence.
    std::vector<std::size_t> order(items_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stable, so items with equal start times run in the order they were added.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return items_[a].at < items_[b].at; });
    for (std::size_t i : order) {
        if (isKilled()) return;
        Item& item = items_[i];
        if (local + 1e-9 < item.at) continue;
        if (item.tween) {
            // The child subtracts its own delay in goTo, so only the item's start is taken off
            // here.
            if (item.tween->isActive()) item.tween->goTo(local - item.at);
        } else if (!item.called) {
            item.called = true;
            if (item.callback) item.callback();
        }
    }
}

}  // namespace kibo
