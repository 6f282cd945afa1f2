#pragma once
// The loading-screen template's root: covers the display while the navigator changes scenes, then
// fades out over the new scene and removes itself.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/Visual/FadeScreen/ILoadingScreen.h"

namespace KiboUtils::Visual::FadeScreen {

class LoadingScreen : public kibo::Component, public ILoadingScreen {
    KIBO_COMPONENT(LoadingScreen)
public:
    kibo::SubscriptionId subscribeFadeDone(FadeDoneHandler handler) override { return FadeDone.subscribe(std::move(handler)); }
    void unsubscribeFadeDone(kibo::SubscriptionId id) override { FadeDone.unsubscribe(id); }
    void startFadeIn() override;
    void startFadeOut(std::shared_ptr<kibo::SceneLoadOperation> operation) override;
    void ShowLoadingText() override;
    float getDuration() const override { return duration; }
    void forceVisible(bool visible) override;
    void CleanupTweens() override;

    float duration = 0.5f;
    kibo::Ref<kibo::SpriteRenderer> bg;
    std::vector<kibo::Ref<kibo::SpriteRenderer>> characters;
    kibo::Ref<kibo::SceneObject> animObject;

    kibo::Event<ILoadingScreen*, int> FadeDone;

protected:
    void onCreate() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void SetColor(kibo::Color color);
    void colorTweensDone(kibo::Color color);
    kibo::Routine fadeOutRoutine(std::shared_ptr<kibo::SceneLoadOperation> operation);
    kibo::SpriteRenderer* animRenderer() const;
    // Every sprite renderer that fades: the characters, the animated figure, then the background.
    std::vector<kibo::SpriteRenderer*> fadingRenderers() const;

    kibo::Ref<kibo::TextRenderer> _textMesh;
};

}  // namespace KiboUtils::Visual::FadeScreen
