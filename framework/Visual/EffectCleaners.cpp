/*
 * Two components turn the done event of their base class into the destruction of their own object.
 * The handler only starts a routine, which destroys the object at the end of the frame, so the
 * object is not removed while its own event is still being raised.
 */
#include "framework/Visual/EffectCleaners.h"

#include "engine/core/SceneObject.h"

namespace KiboUtils::Visual {
namespace {

kibo::Routine destroyAtEndOfFrame(kibo::SceneObject* object) {
    co_await kibo::EndOfFrame{};
    kibo::SceneObject::destroy(object);
}

}  // namespace

KIBO_REGISTER_COMPONENT(TweenCleaner, "TweenCleaner")
KIBO_REGISTER_COMPONENT(ParticleSystemCleaner, "ParticleSystemCleaner")

void TweenCleaner::describe(kibo::TypeBuilder<TweenCleaner>& t) { t.base<Events::ArbitraryEvent>(); }

void TweenCleaner::onCreate() {
    Events::ArbitraryEvent::onCreate();
    subscribe([this](kibo::SceneObject*) { startRoutine(destroyAtEndOfFrame(&sceneObject())); });
}

void ParticleSystemCleaner::describe(kibo::TypeBuilder<ParticleSystemCleaner>& t) { t.base<Events::ParticleSystemEvent>(); }

void ParticleSystemCleaner::onCreate() {
    Events::ParticleSystemEvent::onCreate();
    listen();
}

void ParticleSystemCleaner::ResetEvent() {
    Events::ParticleSystemEvent::ResetEvent();
    listen();
}

// Called on creation and after each reset, so every reset is followed by a new subscription.
void ParticleSystemCleaner::listen() {
    subscribe([this](Events::ParticleSystemEvent*) { startRoutine(destroyAtEndOfFrame(&sceneObject())); });
}

}  // namespace KiboUtils::Visual
