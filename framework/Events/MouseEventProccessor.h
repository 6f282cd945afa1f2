#pragma once
// Turns the pointer into mouse events on the topmost interactive collider under it, once per frame.
// One per scene, on an object "MOUSE_EVENT_PROCCESSOR" created on demand.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Events/IMouseEventSystem.h"

namespace kibo {
class Collider2D;
}

namespace KiboUtils::Events {

// False keeps the event from that component (none when the component is not a behaviour).
using MouseEventFilterDelegate = std::function<bool(kibo::Component* target)>;

class MouseEventProccessor : public kibo::Component {
    KIBO_COMPONENT(MouseEventProccessor)
public:
    static MouseEventProccessor* Instance();
    // The live processor without creating one.
    static MouseEventProccessor* peekInstance();

    bool captureMouseMouveEvents = false;

    bool captureEvents() const { return _captureEvents; }
    void captureEvents(bool value);
    void MouseEventFilter(MouseEventFilterDelegate filter);
    const MouseEventFilterDelegate& MouseEventFilter() const { return _MouseEventFilter; }
    // The component the pointer is over.
    IMouseEventSystem* lastHit() const;

    // The hit of a hit test at a screen position: the topmost collider, or none.
    kibo::Collider2D* hitAt(kibo::Vec2 screen) const;
    // Layer number of a sorting layer name: "Default" is -1, others the first run of digits.
    static int sortingLayerNumber(const std::string& layerName);
    // Negative: a below b; positive: a above b.
    static int compareHits(const kibo::Collider2D* a, const kibo::Collider2D* b);

protected:
    void onCreate() override;
    void onDestroy() override;
    void update() override;

private:
    static MouseEventProccessor* createInstance();
    void dispatchTo(kibo::SceneObject& object, MouseEventType type);
    kibo::Collider2D* countingHit(kibo::Vec2 screen) const;

    static MouseEventProccessor* _instance;
    bool _captureEvents = true;
    MouseEventFilterDelegate _MouseEventFilter;
    kibo::Ref<kibo::Component> lastHit_;
};

}  // namespace KiboUtils::Events
