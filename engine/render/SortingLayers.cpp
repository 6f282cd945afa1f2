/*
 * Builds the fixed list of layer names on first use and finds a name by exact, case-sensitive
 * search, so "Default" is 0, "Layer1" is 1 and "UI99" is 21.
 */
#include "engine/render/SortingLayers.h"

namespace kibo {

const std::vector<std::string>& SortingLayers::names() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out{"Default"};
        for (int i = 1; i <= 20; ++i) out.push_back("Layer" + std::to_string(i));
        out.push_back("UI99");
        return out;
    }();
    return list;
}

int SortingLayers::indexOf(std::string_view name) {
    const auto& list = names();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace kibo
