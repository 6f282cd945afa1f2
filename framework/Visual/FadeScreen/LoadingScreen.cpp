/*
 * Runs the cover and reveal of a scene change. startFadeIn turns mouse capture off and tweens the
 * renderers to opaque; startFadeOut waits for the load and the new scene's initialisation before
 * tweening them back. Both use SetColor, whose end reaches colorTweensDone: it raises FadeDone
 * and, after the fade out, destroys the object. ShowLoadingText adds a text that joins the fades
 * started after it.
 */
#include "framework/Visual/FadeScreen/LoadingScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/Data/SettingsFactory.h"
#include "framework/Events/MouseEventProccessor.h"
#include "framework/Interface/Navigation/SceneInitMonitor.h"
#include "framework/Visual/FadeScreen/LoadingScreenTextConfig.h"

namespace KiboUtils::Visual::FadeScreen {

KIBO_REGISTER_COMPONENT(LoadingScreen, "LoadingScreen")

void LoadingScreen::describe(kibo::TypeBuilder<LoadingScreen>& t) {
    t.field("duration", &LoadingScreen::duration)
        .field("bg", &LoadingScreen::bg)
        .field("characters", &LoadingScreen::characters)
        .field("animObject", &LoadingScreen::animObject);
}

namespace {

const kibo::Color kShown{1, 1, 1, 1};
const kibo::Color kHidden{1, 1, 1, 0};

// Compares by squared distance with a small tolerance instead of testing floats for equality.
// kHidden differs by 1 in alpha alone, so its distance is 1, far above the limit.
bool isShown(kibo::Color c) {
    float dr = c.r - kShown.r, dg = c.g - kShown.g, db = c.b - kShown.b, da = c.a - kShown.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Whether the videos are stored on the device (then the main interface keeps capture as it set it).
bool offlineVideoStorage() {
    Data::ISettings* settings = Data::SettingsFactory::Settings();
    return settings && settings->OfflineVideoStorage();
}


}  // namespace

kibo::SpriteRenderer* LoadingScreen::animRenderer() const {
    return animObject ? animObject->getComponent<kibo::SpriteRenderer>() : nullptr;
}

// Unset references are left out, so callers can use each pointer without a test.
std::vector<kibo::SpriteRenderer*> LoadingScreen::fadingRenderers() const {
    std::vector<kibo::SpriteRenderer*> out;
    for (const auto& c : characters)
        if (c) out.push_back(c.get());
    if (auto* anim = animRenderer()) out.push_back(anim);
    if (bg) out.push_back(bg.get());
    return out;
}

void LoadingScreen::onCreate() {
    for (kibo::SpriteRenderer* r : fadingRenderers()) r->setColor(kHidden);
    // The screen has to outlive the scene it was created in, because it fades out over the next
    // one.
    sceneObject().keepAcrossScenes();
}

void LoadingScreen::lateUpdate() {
    // The camera is looked up each time, as a scene change can replace it; without one the screen
    // stays where it was.
    if (const kibo::Camera* camera = kibo::Camera::main()) {
        kibo::Vec3 at = camera->sceneObject().transform().position();
        sceneObject().transform().setPosition({at.x, at.y, 0});
    }
}

void LoadingScreen::startFadeIn() {
    Events::MouseEventProccessor::Instance()->captureEvents(false);
    SetColor(kShown);
}

void LoadingScreen::SetColor(kibo::Color color) {
    for (kibo::SpriteRenderer* r : fadingRenderers()) {
        kibo::TweenPtr tween = kibo::Tweens::color(*r, color, duration);
        tween->setEase(kibo::Ease::Linear);
        // Only the background's tween reports the end, so several renderers fading together give
        // one completion and not one each.
        if (r == bg.get()) tween->onComplete([this, color] { colorTweensDone(color); });
    }
    if (_textMesh) kibo::Tweens::fade(*_textMesh, color.a, duration)->setEase(kibo::Ease::Linear);
    // Without a background nothing would ever report the end of the fade.
    if (!bg) kibo::Tweens::delayedCall(duration, [this, color] { colorTweensDone(color); })->setTarget(this);
}

void LoadingScreen::colorTweensDone(kibo::Color color) {
    if (isShown(color)) {
        FadeDone.raise(this, 1);
        return;
    }
    kibo::Engine& engine = kibo::Engine::get();
    // Capture comes back on only when the active scene is not "Interface" and the videos are not
    // stored offline; otherwise it is left as it is.
    if (engine.activeSceneName() != "Interface" && !offlineVideoStorage()) Events::MouseEventProccessor::Instance()->captureEvents(true);
    // Raised before the destruction, so that handlers still receive a usable screen.
    FadeDone.raise(this, 0);
    kibo::SceneObject::destroy(&sceneObject());
}

void LoadingScreen::startFadeOut(std::shared_ptr<kibo::SceneLoadOperation> operation) {
    startRoutine(fadeOutRoutine(std::move(operation)));
}

kibo::Routine LoadingScreen::fadeOutRoutine(std::shared_ptr<kibo::SceneLoadOperation> operation) {
    // A null operation counts as loaded, but even then the routine waits one frame here and
    // another below.
    do {
        co_await kibo::EndOfFrame{};
    } while (operation && !operation->isDone());
    co_await kibo::EndOfFrame{};
    using Interface::Navigation::SceneInitMonitor;
    // Looked up after the load, so that a monitor set by the new scene is found. Without one there
    // is nothing more to wait for.
    if (SceneInitMonitor* monitor = SceneInitMonitor::Instance; monitor && !monitor->IsInitDone())
        co_await monitor->WaitForInitDone(0);
    SetColor(kHidden);
}

void LoadingScreen::ShowLoadingText() {
    LoadingScreenTextConfig config = LoadingScreenTextConfig::GetConfig();
    // The layer comes from the background, else the animated figure, else the first character.
    // Failing before the text object is created leaves nothing half built.
    kibo::Renderer* layerSource = bg ? static_cast<kibo::Renderer*>(bg.get()) : animRenderer();
    if (!layerSource && !characters.empty() && characters.front()) layerSource = characters.front().get();
    if (!layerSource) throw kibo::InvalidOperationError("No sprite renderer to copy sorting layer from");
    kibo::Ref<kibo::SceneObject> object = kibo::SceneObject::create("LoadingText", &sceneObject());
    auto* text = object->addComponent<kibo::TextRenderer>();
    _textMesh = text;
    text->setSortingLayerName(layerSource->sortingLayerName());
    text->setSortingOrder(config.SortingOrder);
    text->alignment = config.GetAlignment();
    // Alpha starts at zero so that the text appears with the next fade in; a fade already running
    // does not include it.
    text->setColor({config.TextColor.r, config.TextColor.g, config.TextColor.b, 0});
    text->text = config.Text;
    text->fontSize = static_cast<float>(config.FontSize);
    object->transform().setPosition(config.Position);
    text->width = config.Width;
    text->height = config.Height;
}

// Shows everything at once, without a tween and without raising FadeDone. Passing false does
// nothing, so this cannot hide the screen.
void LoadingScreen::forceVisible(bool visible) {
    if (!visible) return;
    for (kibo::SpriteRenderer* r : sceneObject().getComponentsInChildren<kibo::SpriteRenderer>(true)) r->setColor(kShown);
    if (_textMesh) _textMesh->setColor(kShown);
}

void LoadingScreen::CleanupTweens() {
    kibo::Console::log("Cleaning up tweens");
    for (kibo::SpriteRenderer* r : fadingRenderers()) kibo::Tweens::kill(*r, false);
    if (_textMesh) kibo::Tweens::kill(*_textMesh, false);
    // Ends the delayed call that stands in for a missing background; it is bound to this object,
    // not to a renderer.
    kibo::Tweens::killTarget(this, false);
}

// Running tweens hold this pointer in their callbacks, so they must end before the object goes.
void LoadingScreen::onDestroy() { CleanupTweens(); }

}  // namespace KiboUtils::Visual::FadeScreen
