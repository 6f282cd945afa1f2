#pragma once
// An engine module that takes part in the frame (input, physics, tweens, drawing). Modules register a
// factory once; every Engine creates one instance of each.

#include <functional>
#include <memory>
#include <vector>

namespace kibo {

class Engine;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Lower runs first within a stage.
    virtual int order() const { return 0; }

    virtual void readInput(Engine&) {}
    // One fixed step of the simulation; contacts found in it are delivered by deliverContacts.
    virtual void physicsStep(Engine&, float /*step*/) {}
    virtual void deliverContacts(Engine&) {}
    virtual void updateTweens(Engine&) {}
    virtual void draw(Engine&) {}
    // After the active scene changed (old objects gone, new ones created).
    virtual void sceneChanged(Engine&) {}
};

using EngineSystemFactory = std::function<std::unique_ptr<EngineSystem>(Engine&)>;

// Registers a module's system for every engine created afterwards.
struct EngineSystemRegistrar {
    explicit EngineSystemRegistrar(EngineSystemFactory factory);
    static const std::vector<EngineSystemFactory>& factories();
};

}  // namespace kibo
