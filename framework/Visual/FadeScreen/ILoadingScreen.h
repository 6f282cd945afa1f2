#pragma once
// The loading screen the navigator shows while it changes scenes.

#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace kibo {
class SceneLoadOperation;
}

namespace KiboUtils::Visual::FadeScreen {

class ILoadingScreen {
public:
    // state 1: the screen fully covers the display; state 0: it has faded out after the new scene appeared.
    using FadeDoneHandler = std::function<void(ILoadingScreen* screen, int state)>;

    virtual ~ILoadingScreen() = default;
    virtual kibo::SubscriptionId subscribeFadeDone(FadeDoneHandler handler) = 0;
    virtual void unsubscribeFadeDone(kibo::SubscriptionId id) = 0;
    virtual void startFadeIn() = 0;
    virtual void startFadeOut(std::shared_ptr<kibo::SceneLoadOperation> operation) = 0;
    virtual void ShowLoadingText() = 0;
    virtual float getDuration() const = 0;
    virtual void forceVisible(bool visible) = 0;
    virtual void CleanupTweens() = 0;
};

}  // namespace KiboUtils::Visual::FadeScreen
