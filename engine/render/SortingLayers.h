#pragma once
// The project's sorting layers, drawn in this fixed order (first is at the back): "Default", then
// "Layer1" to "Layer20", then "UI99" (the last layer, in front of everything; its
// number keeps it highest where layers are compared by the number in their name).

#include <string>
#include <string_view>
#include <vector>

namespace kibo {

class SortingLayers {
public:
    static const std::vector<std::string>& names();
    // The layer's place in the drawing order, or -1 when the project has no such layer.
    static int indexOf(std::string_view name);
    static bool exists(std::string_view name) { return indexOf(name) >= 0; }
    static const std::string& last() { return names().back(); }
};

}  // namespace kibo
