/*
 * Changes scenes one at a time behind a loading screen. A START event or a direct call reaches
 * LoadLevel, which records the target in _sceneToLoad and starts the fade-in; the end of that fade
 * starts the asynchronous load, and the screen's next fade signal clears the state and dispatches
 * the completion. A non-empty _sceneToLoad is the busy mark that makes LoadLevel refuse, so it has
 * to be cleared before another change can begin. Failed loads go through recoverFromFailedLoad,
 * which calls LoadLevel again with a fallback scene.
 */
#include "framework/Interface/Navigation/Navigator.h"

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Data/Connectivity/ConnectivityStatus.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"

namespace KiboUtils::Interface::Navigation {

using Data::Connectivity::ConnectivityState;
using Data::Connectivity::ConnectivityStatus;
using Events::EventType;
using Events::NavigationEventManager;
using Events::NavigationEventSystem;
using Events::NavigationTargetType;

namespace {
std::unique_ptr<Navigator>& holder() {
    static std::unique_ptr<Navigator> navigator;
    return navigator;
}
}  // namespace

Navigator::Navigator() { kibo::Console::log("Created Navigator instance!"); }

// Besides creating the navigator on first use, each call compares the event system it is
// subscribed to with the current one. A replaced system is subscribed to again; an unchanged one
// is left alone, so a start event is not handled twice.
Navigator& Navigator::getInstance() {
    auto& n = holder();
    if (!n) n.reset(new Navigator());
    NavigationEventSystem& system = NavigationEventSystem::getInstance();
    if (n->registeredSystem.lock().get() != &system) n->registerWith(system);
    return *n;
}

void Navigator::ResetInstance() { holder().reset(); }

void Navigator::registerWith(NavigationEventSystem& system) {
    registeredSystem = NavigationEventSystem::weakInstance();
    system.subscribeStart([this](NavigationEventParamsPtr p) { onNavigationStart(p); });
}

// Empty when no engine is running, which is why this asks current() and tests for null.
std::string Navigator::currentScene() const {
    kibo::Engine* engine = kibo::Engine::current();
    return engine ? engine->activeSceneName() : std::string();
}

// The public template overload packs its type T into finder, so the rest of the class can find the
// screen without knowing T. An empty template is accepted and makes LoadLevel work without a
// cover.
void Navigator::setLoadingScreenTemplate(const kibo::TemplateRef& tmpl, std::type_index type, ScreenFinder finder) {
    loadingScreenTemplate = tmpl;
    componentType = type;
    findScreen = std::move(finder);
    kibo::Console::log("Loading screen template set: " + (tmpl.empty() ? std::string("none") : tmpl.path));
}

// The event object is kept as well as read: the same object is later marked COMPLETE and sent
// back. Only GAME takes the scene name from the event, and MAIN loads nothing.
void Navigator::onNavigationStart(const NavigationEventParamsPtr& param) {
    if (!param || param->type != EventType::START) return;
    currentNavParam = param;
    switch (param->targetType) {
        case NavigationTargetType::CAPITOL: LoadLevel("Interface_Capitol"); break;
        case NavigationTargetType::GAME: LoadLevel(param->navigationTarget); break;
        case NavigationTargetType::GAME_DIFICULTY: LoadLevel("DifficultySelector"); break;
        case NavigationTargetType::MOVIE: LoadLevel("VideoPlayer"); break;
        case NavigationTargetType::MAIN: break;
    }
}

// objectOut is filled even when no screen is found on the object, so that the caller can still
// destroy what was instantiated.
ILoadingScreen* Navigator::instantiateLoadingScreen(kibo::Ref<kibo::SceneObject>* objectOut) {
    kibo::Ref<kibo::SceneObject> object = kibo::Engine::get().instantiate(loadingScreenTemplate);
    *objectOut = object;
    if (!object || !findScreen) return nullptr;
    return findScreen(*object);
}

bool Navigator::LoadLevel(const std::string& levelName) {
    // A cover from ShowLoadingScreenTillNextScene lasts until this point.
    if (forcedLoadingScreenObject) kibo::SceneObject::destroy(forcedLoadingScreenObject.get());
    forcedLoadingScreen = nullptr;
    forcedLoadingScreenObject.reset();
    previouseScene = currentScene();
    // The pointer image goes back to the platform default: the desktop build never changes it.
    if (!_sceneToLoad.empty()) {
        kibo::Console::warning("Could not load level " + levelName + ", because level: " + _sceneToLoad +
                               " is already loading.");
        return false;
    }
    kibo::Console::log("Loading:" + levelName);
    kibo::Engine& engine = kibo::Engine::get();
    if (!engine.sceneExists(levelName)) {
        // The result is false even if the recovery starts loading a fallback, because it speaks
        // only for levelName.
        recoverFromFailedLoad(levelName, "there is no scene of that name");
        return false;
    }
    // Without a template there is no fade to wait for, so _sceneToLoad stays empty and isLoading()
    // stays false on this path.
    if (loadingScreenTemplate.empty()) {
        if (currentNavParam) currentNavParam->type = EventType::COMPLETE;
        engine.loadScene(levelName);
        kibo::Console::warning("No loading screen template exists, loading " + levelName + " without one.");
        return true;
    }
    _sceneToLoad = levelName;
    loadingScreen = instantiateLoadingScreen(&loadingScreenObject);
    if (!loadingScreen) {
        // A broken template must not leave the navigator stuck: load without a cover.
        kibo::Console::error("The loading screen template has no loading screen; loading " + levelName + " without one.");
        _sceneToLoad.clear();
        if (loadingScreenObject) kibo::SceneObject::destroy(loadingScreenObject.get());
        if (currentNavParam) currentNavParam->type = EventType::COMPLETE;
        engine.loadScene(levelName);
        return true;
    }
    // Subscribing comes before the fade starts, so its end cannot be missed.
    fadeSubscription = loadingScreen->subscribeFadeDone([this](ILoadingScreen* s, int state) { onFadeDone(s, state); });
    loadingScreen->startFadeIn();
    return true;
}

// Polls once per frame until the connectivity check has a result. The screen is read from the
// member after the wait, since the change may have ended meanwhile.
kibo::Routine Navigator::waitForConnectivity() {
    while (ConnectivityState::Status() == ConnectivityStatus::CHECKING) co_await kibo::EndOfFrame{};
    if (loadingScreen) startSceneLoad(loadingScreen);
}

// The operation is shared with the screen, which fades out against it, and kept here so that
// onFadeDone can ask whether the load failed.
void Navigator::startSceneLoad(ILoadingScreen* screen) {
    loadOperation = kibo::Engine::get().loadSceneAsync(_sceneToLoad);
    screen->startFadeOut(loadOperation);
}

// State 1 means the cover is fully in and loading may begin; any other state ends the change. Only
// the scene "Interface" waits for a running connectivity check. That wait needs
// NavigationEventManager to run the routine, and without one the load starts at once.
void Navigator::onFadeDone(ILoadingScreen* screen, int state) {
    if (state == 1) {
        if (ConnectivityState::Status() == ConnectivityStatus::CHECKING && _sceneToLoad == "Interface") {
            NavigationEventSystem::getInstance();  // makes sure the manager exists
            if (NavigationEventManager::Instance) {
                NavigationEventManager::Instance->startRoutine(waitForConnectivity());
                return;
            }
        }
        startSceneLoad(screen);
        return;
    }
    if (screen) screen->unsubscribeFadeDone(fadeSubscription);
    // A change started by a direct LoadLevel call may have no event to complete, so one is made.
    if (currentNavParam)
        currentNavParam->type = EventType::COMPLETE;
    else
        currentNavParam = std::make_shared<NavigationEventParams>(EventType::COMPLETE, NavigationTargetType::MAIN, "");
    // The state is emptied before recovery or dispatch because both can lead to a new LoadLevel
    // call, which would be refused while _sceneToLoad is set.
    std::shared_ptr<kibo::SceneLoadOperation> operation = std::exchange(loadOperation, nullptr);
    const std::string loaded = std::exchange(_sceneToLoad, std::string());
    loadingScreen = nullptr;
    loadingScreenObject.reset();
    if (operation && operation->failed()) {
        recoverFromFailedLoad(loaded, operation->error());
        return;
    }
    kibo::Platform::get().setCrashMetadata("LOADED_SCENE", loaded);
    if (auto system = registeredSystem.lock()) system->dispatchNavivigationCompleteEvent(currentNavParam);
}

// Each failure steps back to a simpler scene, so the mutual calls with LoadLevel end. With a
// chapter chosen, a failed "cap1game2" leads to "Interface_Capitol", a failure there to
// "Interface", and a failure there to no fallback at all. Without a chapter the first step goes
// straight to "Interface".
void Navigator::recoverFromFailedLoad(const std::string& failedScene, const std::string& error) {
    const bool chapterChosen = InterfacePlayList::ActionList::currentChapter() != nullptr;
    std::string fallback;
    if (failedScene != "Interface_Capitol" && failedScene != "Interface" && chapterChosen)
        fallback = "Interface_Capitol";
    else if (failedScene != "Interface")
        fallback = "Interface";
    kibo::Console::error("Could not open scene " + failedScene + ": " + error +
                         (fallback.empty() ? std::string() : "; going back to " + fallback + "."));
    // If the fallback is already the active scene, staying there is the recovery.
    if (fallback.empty() || fallback == currentScene() || !kibo::Engine::get().sceneExists(fallback)) return;
    LoadLevel(fallback);
}

// Returns null when a forced cover already exists or none can be made. The returned pointer
// belongs to the cover's object and must not be used after the next LoadLevel call, which destroys
// that object.
ILoadingScreen* Navigator::ShowLoadingScreenTillNextScene(bool showLoadingText, bool forceVisible) {
    if (forcedLoadingScreen && forcedLoadingScreenObject) return nullptr;
    kibo::Ref<kibo::SceneObject> object;
    ILoadingScreen* screen = loadingScreenTemplate.empty() ? nullptr : instantiateLoadingScreen(&object);
    if (!screen) {
        kibo::Console::warning("Could not create loading screen!");
        if (object) kibo::SceneObject::destroy(object.get());
        return nullptr;
    }
    object->setName("FORCED_LOADING_SCREEN");
    if (showLoadingText) screen->ShowLoadingText();
    if (forceVisible)
        screen->forceVisible(true);
    else
        screen->startFadeIn();
    forcedLoadingScreen = screen;
    forcedLoadingScreenObject = object;
    return screen;
}

ILoadingScreen* Navigator::LoadScemeDelayed(const std::string& levelName) {
    if (loadingScreenTemplate.empty()) throw kibo::InvalidOperationError("The loading screen template is not set.");
    _sceneToLoad = levelName;
    loadingScreen = instantiateLoadingScreen(&loadingScreenObject);
    if (loadingScreen) loadingScreen->startFadeIn();
    return loadingScreen;
}

}  // namespace KiboUtils::Interface::Navigation
