/*
 * Disables the 2D colliders it finds at the moment of creation; one that is added or enabled later
 * is not touched here.
 */
#include "framework/Interface/Android/NoCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace KiboUtils::Interface::Android {

KIBO_REGISTER_COMPONENT(NoCollider, "NoCollider")

void NoCollider::describe(kibo::TypeBuilder<NoCollider>&) {}

void NoCollider::onCreate() {
    for (kibo::Collider2D* collider : sceneObject().getComponents<kibo::Collider2D>()) collider->setEnabled(false);
}

}  // namespace KiboUtils::Interface::Android
