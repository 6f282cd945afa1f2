#pragma once
// One way in to packaged resources of every kind: Resources::load<Sprite>("Demo/sun"),
// Resources::load<TextAsset>("loadingScreenTextConfig"), Resources::load<Font>(...). Each kind
// declares how it is loaded in its ResourceTraits (engine/core/FieldCodecs.h), the same way scene
// fields load it. Resources are shared while held and unloaded when nobody holds them any more.

#include <memory>
#include <string>

#include "engine/core/FieldCodecs.h"

namespace kibo {

class Resources {
public:
    // The resource, or nullptr (with its module's error logged) when it is missing or unreadable.
    template <class R>
    static std::shared_ptr<R> load(const std::string& path) {
        return ResourceTraits<R>::load(path);
    }
};

}  // namespace kibo
