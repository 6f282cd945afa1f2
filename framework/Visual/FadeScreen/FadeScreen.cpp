/*
 * Fades by tweening the colour of one stretched black sprite. FadeIn and FadeOut ask mayFade, then
 * fadeTo marks and announces IN_TRANSITION, and the tween's completion sets and announces the end
 * state. FadeInOut chains the two in a routine. KillFade forces a final state and makes mayFade
 * refuse later fades.
 */
#include "framework/Visual/FadeScreen/FadeScreen.h"

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"
#include "engine/tween/Tweens.h"

namespace KiboUtils::Visual::FadeScreen {

KIBO_REGISTER_COMPONENT(FadeScreen, "FadeScreen")

void FadeScreen::describe(kibo::TypeBuilder<FadeScreen>&) {}

namespace {
const kibo::Color kBlack{0, 0, 0, 1};
}

FadeScreen* FadeScreen::CreateFadeScreen(FadeState initialState, const std::string& layerName) {
    kibo::Ref<kibo::SceneObject> object = kibo::SceneObject::create("FadeScreen");
    auto* screen = object->addComponent<FadeScreen>();
    // Both fields must be set before Init, which reads them for the sorting layer and the starting
    // colour.
    screen->layerName = layerName;
    screen->currentState = initialState;
    screen->Init();
    return screen;
}

void FadeScreen::Init() {
    sRenderer = sceneObject().addComponent<kibo::SpriteRenderer>();
    sRenderer->sprite = kibo::Sprite::solid("FadeScreenPixel", kBlack, {0.5f, 0.5f});
    sRenderer->setSortingLayerName(layerName);
    sceneObject().transform().setLocalScale({3552, 2000, 1});
    sRenderer->setColor(currentState == FadeState::INVISIBLE ? transparent : kBlack);
    sceneObject().setActive(false);
}

bool FadeScreen::mayFade() {
    if (killed_) {
        kibo::Console::warning("Fade screen instance cannot be re-used after kill! Method call will be ignored!");
        return false;
    }
    if (currentState == FadeState::IN_TRANSITION) {
        kibo::Console::warning("Cannot start new fade operation because one is already in progress!");
        return false;
    }
    return true;
}

// speed is the length of the tween in seconds, so a larger value fades more slowly. The starting
// colour is set outright: FadeIn on an already black screen begins again from transparent.
void FadeScreen::fadeTo(kibo::Color from, kibo::Color to, float speed, FadeState endState) {
    sRenderer->setColor(from);
    sceneObject().setActive(true);
    // Set before the event, so that a handler which asks for another fade is turned away by
    // mayFade.
    currentState = FadeState::IN_TRANSITION;
    FadeEvent.raise(this, FadeState::IN_TRANSITION);
    tween_ = kibo::Tweens::color(*sRenderer, to, speed);
    tween_->setEase(kibo::Ease::Linear).onComplete([this, endState] {
        currentState = endState;
        if (endState == FadeState::INVISIBLE) sceneObject().setActive(false);
        FadeEvent.raise(this, endState);
    });
}

void FadeScreen::FadeIn(float speed) {
    if (!mayFade()) return;
    fadeTo(transparent, kBlack, speed, FadeState::VISIBLE);
}

void FadeScreen::FadeOut(float speed) {
    if (!mayFade()) return;
    fadeTo(kBlack, transparent, speed, FadeState::INVISIBLE);
}

void FadeScreen::FadeInOut(float speed, float delay) {
    if (!mayFade()) return;
    sRenderer->setColor(transparent);
    sceneObject().setActive(true);
    startRoutine(fadeInOutRoutine(speed, delay));
}

kibo::Routine FadeScreen::fadeInOutRoutine(float speed, float delay) {
    if (!killed_) FadeIn(speed);
    // With speed 0.5 and delay 2 this waits 2.5 seconds: the fade in, then two seconds of black.
    // The extra end of frame gives the tween time to report completion, since FadeOut is ignored
    // while the state is IN_TRANSITION.
    co_await kibo::WaitForSeconds{delay + speed};
    co_await kibo::EndOfFrame{};
    if (!killed_) FadeOut(speed);
}

void FadeScreen::KillFade(FadeState stateAfterKill, bool triggerEvent) {
    if (stateAfterKill == FadeState::IN_TRANSITION) throw kibo::ArgumentError("Invalid state for kill!", "stateAfterKill");
    if (tween_) {
        // Completing the tween must not announce the state it was heading for.
        tween_->onComplete(nullptr);
        tween_->kill(true);
        tween_.reset();
    }
    sRenderer->setColor(stateAfterKill == FadeState::VISIBLE ? kBlack : transparent);
    currentState = stateAfterKill;
    // Set before the event, so handlers already see the screen as killed. Nothing here clears it
    // again.
    killed_ = true;
    if (triggerEvent) FadeEvent.raise(this, stateAfterKill);
}

}  // namespace KiboUtils::Visual::FadeScreen
