#pragma once
// Something drawn in a sorting layer at a sorting order: renderers implement it so that input can tell
// which of several overlapping objects lies on top without depending on the drawing module.

#include <string>

namespace kibo {

class Sortable {
public:
    virtual ~Sortable() = default;
    virtual std::string sortingLayerName() const = 0;
    virtual int sortingOrder() const = 0;
};

}  // namespace kibo
