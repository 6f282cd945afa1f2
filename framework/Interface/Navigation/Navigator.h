#pragma once
// The one scene changer: refuses a second change while one runs, covers the screen with the loading
// screen while the next scene loads, waits for the new scene's init monitor, and announces the end of
// every change.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodecs.h"
#include "framework/Interface/Events/NavigationEventSystem.h"
#include "framework/Visual/FadeScreen/ILoadingScreen.h"

namespace KiboUtils::Interface::Navigation {

using Events::NavigationEventParams;
using Events::NavigationEventParamsPtr;
using Visual::FadeScreen::ILoadingScreen;

class Navigator {
public:
    static Navigator& getInstance();
    // Forgets the navigator (tests start each case afresh).
    static void ResetInstance();

    const std::string& sceneToLoad() const { return _sceneToLoad; }
    std::string currentScene() const;
    bool isLoading() const { return !_sceneToLoad.empty(); }

    // T is the component type under which the template's loading screen is found.
    template <class T>
    void setLoadingScreenTemplate(const kibo::TemplateRef& tmpl) {
        setLoadingScreenTemplate(tmpl, std::type_index(typeid(T)), [](kibo::SceneObject& o) -> ILoadingScreen* {
            return dynamic_cast<ILoadingScreen*>(o.getComponent<T>());
        });
    }
    bool hasLoadingScreenTemplate() const { return !loadingScreenTemplate.empty(); }

    bool LoadLevel(const std::string& levelName);
    ILoadingScreen* ShowLoadingScreenTillNextScene(bool showLoadingText, bool forceVisible);
    ILoadingScreen* LoadScemeDelayed(const std::string& levelName);

    NavigationEventParamsPtr currentNavParam;
    std::string previouseScene;
    // The event system registered with; completions go to it while it lives (none once replaced).
    Events::NavigationEventSystem* navigationEventSystem() const { return registeredSystem.lock().get(); }

private:
    using ScreenFinder = std::function<ILoadingScreen*(kibo::SceneObject&)>;
    Navigator();
    void setLoadingScreenTemplate(const kibo::TemplateRef& tmpl, std::type_index type, ScreenFinder finder);
    void registerWith(Events::NavigationEventSystem& system);
    void onNavigationStart(const NavigationEventParamsPtr& param);
    void onFadeDone(ILoadingScreen* screen, int state);
    void startSceneLoad(ILoadingScreen* screen);
    ILoadingScreen* instantiateLoadingScreen(kibo::Ref<kibo::SceneObject>* objectOut);
    kibo::Routine waitForConnectivity();
    // A scene that could not be loaded: back to the chapter interface, or to the main interface.
    void recoverFromFailedLoad(const std::string& failedScene, const std::string& error);

    std::weak_ptr<Events::NavigationEventSystem> registeredSystem;
    std::string _sceneToLoad;
    kibo::TemplateRef loadingScreenTemplate;
    std::type_index componentType = typeid(void);
    ScreenFinder findScreen;
    ILoadingScreen* loadingScreen = nullptr;
    kibo::Ref<kibo::SceneObject> loadingScreenObject;
    std::shared_ptr<kibo::SceneLoadOperation> loadOperation;
    kibo::SubscriptionId fadeSubscription = 0;
    ILoadingScreen* forcedLoadingScreen = nullptr;
    kibo::Ref<kibo::SceneObject> forcedLoadingScreenObject;
};

}  // namespace KiboUtils::Interface::Navigation
