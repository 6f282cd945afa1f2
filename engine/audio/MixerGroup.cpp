/*
 * Keeps a mutex-guarded map of groups by name; it is never deleted, so lookups still work during
 * static teardown.
 */
#include "engine/audio/MixerGroup.h"

#include <map>
#include <mutex>

namespace kibo {

std::shared_ptr<MixerGroup> MixerGroup::named(const std::string& name) {
    static std::mutex mutex;
    static auto* groups = new std::map<std::string, std::shared_ptr<MixerGroup>>();
    std::lock_guard lock(mutex);
    auto& group = (*groups)[name];
    if (!group) group = std::make_shared<MixerGroup>(name);
    return group;
}

}  // namespace kibo
