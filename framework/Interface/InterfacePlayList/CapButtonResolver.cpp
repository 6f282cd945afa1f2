/*
 * Collects the children whose names parse as integers, sorts them by number and gives each an
 * Element and a fitted collider. Kind and id follow from the place in the sorted list, not from
 * the number in the name, so children named 1 and 3 become lesson 1 and game 1.
 */
#include "framework/Interface/InterfacePlayList/CapButtonResolver.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"
#include "framework/Common/StringUtils.h"
#include "framework/Interface/CapitolInterface/Element.h"

namespace KiboUtils::Interface::InterfacePlayList {

using CapitolInterface::CapElementType;
using CapitolInterface::Element;

KIBO_REGISTER_COMPONENT(CapButtonResolver, "CapButtonResolver")

void CapButtonResolver::describe(kibo::TypeBuilder<CapButtonResolver>&) {}

void CapButtonResolver::onCreate() {
    std::vector<std::pair<int, kibo::SceneObject*>> numbered;
    for (const auto& child : sceneObject().children())
        if (std::optional<int> n = Common::StringUtils::TryParseInt(child->name())) numbered.emplace_back(*n, child.get());
    // The owner is fetched before the component destroys itself. From destroyNow on, only locals
    // may be used, since this object is gone.
    kibo::SceneObject& owner = sceneObject();
    kibo::SceneObject::destroyNow(this);

    // Compares numbers, not text, so 10 comes after 2; equal numbers keep their order among the
    // children.
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string list;
    for (const auto& [n, child] : numbered) list += (list.empty() ? "" : ", ") + child->name();
    kibo::Console::log("Chapter figures of " + owner.path() + ": " + list);

    int id = 1;
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        kibo::SceneObject& child = *numbered[i].second;
        auto* element = child.addComponent<Element>();
        element->ElementID = id;
        // Even places are lessons and odd places games, and the id rises only after a game. Four
        // children thus become lesson 1, game 1, lesson 2 and game 2.
        if (i % 2 == 0) {
            element->type = CapElementType::LESSON;
            CapitolInterface::addFittedBoxCollider(child);
        } else {
            element->type = CapElementType::GAME;
            CapitolInterface::addFittedCircleCollider(child);
            ++id;
        }
    }
}

}  // namespace KiboUtils::Interface::InterfacePlayList
