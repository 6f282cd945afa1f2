/*
 * Polls the input for each monitored key on every update and raises DOWN, UP and PRESSED, keeping
 * the last known state in _isPressed. keysToCheck lists the same keys in the order they were added
 * and drives the polling, so both must change together. Aliases sit in a separate map from
 * monitored key to physical key, and their events carry the monitored key.
 */
#include "framework/Events/KeyboardEventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"

namespace KiboUtils::Events {

KIBO_REGISTER_COMPONENT(KeyboardEventSystem, "KeyboardEventSystem")

KeyboardEventSystem* KeyboardEventSystem::instance = nullptr;

void KeyboardEventSystem::describe(kibo::TypeBuilder<KeyboardEventSystem>&) {}

KeyboardEventSystem* KeyboardEventSystem::getInstance() {
    if (instance && !instance->isDestroyed()) return instance;
    // With no current engine there is nowhere to create the object, so callers must be ready for
    // null.
    if (!kibo::Engine::current()) return nullptr;
    auto object = kibo::SceneObject::create("KEYBOARD_EVENT_SYSTEM");
    instance = object->addComponent<KeyboardEventSystem>();
    return instance;
}

void KeyboardEventSystem::reset() {
    if (instance && !instance->isDestroyed()) kibo::SceneObject::destroyNow(&instance->sceneObject());
    instance = nullptr;
}

void KeyboardEventSystem::onCreate() { instance = this; }

void KeyboardEventSystem::onDestroy() {
    KeyBoardEvent.clear();
    // Another monitor may have taken the slot in its onCreate; only the current holder may empty
    // it.
    if (instance == this) instance = nullptr;
}

void KeyboardEventSystem::addKey(KeyCode key) {
    // A duplicate in keysToCheck would report every event of that key twice.
    if (_isPressed.count(key))
        throw kibo::ArgumentError("An item with the same key has already been added. Key: " + kibo::keyName(key));
    _isPressed[key] = false;
    keysToCheck.push_back(key);
}

void KeyboardEventSystem::addKey(const std::vector<KeyCode>& keys) {
    // Keys ahead of a duplicate stay added when the error is thrown.
    for (KeyCode k : keys) addKey(k);
}

void KeyboardEventSystem::addAllKeys() {
    for (KeyCode k : kibo::allKeyCodes())
        if (!_isPressed.count(k)) addKey(k);
}

void KeyboardEventSystem::removeKey(KeyCode key) {
    _isPressed.erase(key);
    keysToCheck.erase(std::remove(keysToCheck.begin(), keysToCheck.end(), key), keysToCheck.end());
}

void KeyboardEventSystem::addMap(KeyCode originalKey, KeyCode mappedKey) {
    if (_isPressed.count(originalKey)) kibo::Console::warning("Mapping unsuccessfull, original key is akready monitored.");
    if (_isPressed.count(mappedKey))
        map[mappedKey] = originalKey;
    else
        kibo::Console::warning("Mapping unsuccessfull, mapped key is not monitored");
}

void KeyboardEventSystem::removeMap(KeyCode mappedKey) { map.erase(mappedKey); }

bool KeyboardEventSystem::isPressed(KeyCode key) const {
    // Aliases are searched first, by physical key: after addMap(B, A) with A monitored,
    // isPressed(B) answers with the state of A and gives no warning.
    for (const auto& [monitored, physical] : map)
        if (physical == key) {
            auto it = _isPressed.find(monitored);
            return it != _isPressed.end() && it->second;
        }
    auto it = _isPressed.find(key);
    if (it != _isPressed.end()) return it->second;
    kibo::Console::warning("You are trying to check that status of:" + kibo::keyName(key) +
                           " but this key is not being monitored!");
    return false;
}

void KeyboardEventSystem::check(KeyCode monitored, KeyCode physical) {
    // The three tests are independent, so one update can raise several events, in the order DOWN,
    // UP, PRESSED. The state is stored before the event is raised, so a handler calling isPressed
    // sees the new value.
    if (kibo::Input::getKeyDown(physical)) {
        _isPressed[monitored] = true;
        KeyBoardEvent.raise(KeyboardEventType::DOWN, monitored);
    }
    if (kibo::Input::getKeyUp(physical)) {
        _isPressed[monitored] = false;
        KeyBoardEvent.raise(KeyboardEventType::UP, monitored);
    }
    if (kibo::Input::getKey(physical)) KeyBoardEvent.raise(KeyboardEventType::PRESSED, monitored);
}

void KeyboardEventSystem::update() {
    // Handlers may add or remove keys and aliases; walk copies.
    for (KeyCode key : std::vector(keysToCheck)) check(key, key);
    for (const auto& [monitored, physical] : std::map(map)) check(monitored, physical);
}

}  // namespace KiboUtils::Events
