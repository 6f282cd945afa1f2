#pragma once
// A black overlay over the whole screen that fades in and out on request.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/Visual/FadeScreen/FadeState.h"

namespace KiboUtils::Visual::FadeScreen {

class FadeScreen : public kibo::Component {
    KIBO_COMPONENT(FadeScreen)
public:
    using FadeDeleage = std::function<void(FadeScreen* target, FadeState state)>;

    static FadeScreen* CreateFadeScreen(FadeState initialState, const std::string& layerName);

    void FadeIn(float speed);
    void FadeOut(float speed);
    void FadeInOut(float speed, float delay);
    void KillFade(FadeState stateAfterKill, bool triggerEvent);

    kibo::SubscriptionId subscribeFadeEvent(FadeDeleage handler) { return FadeEvent.subscribe(std::move(handler)); }
    void unsubscribeFadeEvent(kibo::SubscriptionId id) { FadeEvent.unsubscribe(id); }
    FadeState CurrentState() const { return currentState; }
    bool Killed() const { return killed_; }

    kibo::Event<FadeScreen*, FadeState> FadeEvent;

private:
    void Init();
    // The two checks every fade call makes first; false when the call is to be ignored.
    bool mayFade();
    void fadeTo(kibo::Color from, kibo::Color to, float speed, FadeState endState);
    kibo::Routine fadeInOutRoutine(float speed, float delay);

    FadeState currentState = FadeState::INVISIBLE;
    kibo::SpriteRenderer* sRenderer = nullptr;
    std::string layerName;
    kibo::Color transparent{0, 0, 0, 0};
    bool killed_ = false;
    kibo::TweenPtr tween_;
};

}  // namespace KiboUtils::Visual::FadeScreen
