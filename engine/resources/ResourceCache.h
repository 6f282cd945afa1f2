#pragma once
// A cache of resources by path for one resource type, with each missing path reported once.
// Resources stay loaded while someone holds them; the cache keeps weak references.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "engine/platform/Console.h"

namespace kibo {

template <class R>
class ResourceCache {
public:
    // The cached resource under `key`, or the result of `make` (which reports through `fail`).
    std::shared_ptr<R> get(const std::string& key,
                           const std::function<std::shared_ptr<R>(const std::function<void(const std::string&)>& fail)>& make) {
        {
            std::lock_guard lock(mutex_);
            if (auto it = loaded_.find(key); it != loaded_.end())
                if (auto r = it->second.lock()) return r;
        }
        auto fail = [this, &key](const std::string& message) {
            std::lock_guard lock(mutex_);
            if (reported_.insert(key).second) Console::error(message);
        };
        std::shared_ptr<R> made = make(fail);
        if (made) {
            std::lock_guard lock(mutex_);
            loaded_[key] = made;
        }
        return made;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        loaded_.clear();
        reported_.clear();
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::weak_ptr<R>> loaded_;
    std::set<std::string> reported_;
};

}  // namespace kibo
