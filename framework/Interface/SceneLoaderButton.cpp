/*
 * Settles the scene name once in onStart, then sends each click straight to Navigator::LoadLevel,
 * without a navigation start event.
 */
#include "framework/Interface/SceneLoaderButton.h"

#include <algorithm>
#include <cctype>

#include "engine/core/SceneObject.h"
#include "framework/Interface/Navigation/Navigator.h"

namespace KiboUtils::Interface {

KIBO_REGISTER_COMPONENT(SceneLoaderButton, "SceneLoaderButton")

void SceneLoaderButton::describe(kibo::TypeBuilder<SceneLoaderButton>& t) { t.field("sceneToLoad", &SceneLoaderButton::sceneToLoad); }

void SceneLoaderButton::onStart() {
    // True for an empty name as well as for one made only of white space, so both fall back to the
    // object's name.
    const bool blank = std::all_of(sceneToLoad.begin(), sceneToLoad.end(), [](unsigned char c) { return std::isspace(c); });
    if (blank) sceneToLoad = sceneObject().name();
    listenForClicks([this] { Navigation::Navigator::getInstance().LoadLevel(sceneToLoad); });
}

}  // namespace KiboUtils::Interface
