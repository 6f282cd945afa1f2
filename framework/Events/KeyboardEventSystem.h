#pragma once
// Reports key down, up and held for a chosen set of keys, with optional aliases (another physical key
// that drives a monitored one). One per scene, on an object "KEYBOARD_EVENT_SYSTEM" created on demand.

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace KiboUtils::Events {

enum class KeyboardEventType { UP = 0, DOWN = 1, PRESSED = 2 };

using KeyCode = kibo::KeyCode;

class KeyboardEventSystem : public kibo::Component {
    KIBO_COMPONENT(KeyboardEventSystem)
public:
    using KeyboardDelegate = std::function<void(KeyboardEventType keyboardEventType, KeyCode keyCode)>;

    static KeyboardEventSystem* getInstance();
    // Destroys the monitor's object at once, when there is one.
    static void reset();

    // Adding a key that is already monitored is refused with an argument error.
    void addKey(KeyCode key);
    void addKey(const std::vector<KeyCode>& keys);
    void addAllKeys();
    void removeKey(KeyCode key);
    void addMap(KeyCode originalKey, KeyCode mappedKey);
    void removeMap(KeyCode mappedKey);
    bool isPressed(KeyCode key) const;
    const std::vector<KeyCode>& monitoredKeys() const { return keysToCheck; }

    kibo::Event<KeyboardEventType, KeyCode> KeyBoardEvent;
    kibo::SubscriptionId subscribe(KeyboardDelegate handler) { return KeyBoardEvent.subscribe(std::move(handler)); }
    void unsubscribe(kibo::SubscriptionId id) { KeyBoardEvent.unsubscribe(id); }

protected:
    void onCreate() override;
    void onDestroy() override;
    void update() override;

private:
    void check(KeyCode monitored, KeyCode physical);

    static KeyboardEventSystem* instance;
    std::map<KeyCode, bool> _isPressed;
    std::map<KeyCode, KeyCode> map;
    std::vector<KeyCode> keysToCheck;
};

}  // namespace KiboUtils::Events
