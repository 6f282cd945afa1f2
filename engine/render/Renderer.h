#pragma once
// Base of everything drawn in the world: a sorting layer by name, an order inside the layer and a
// material. Renderers are drawn by layer (SortingLayers order), then order, then farther z first,
// then creation.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Sortable.h"
#include "engine/render/Material.h"

namespace kibo {

class Painter;

class Renderer : public Component, public Sortable {
    KIBO_COMPONENT(Renderer)
public:
    ~Renderer() override;

    std::string sortingLayerName() const override { return sortingLayerName_; }
    // An unknown layer is logged and drawn as "Default".
    void setSortingLayerName(const std::string& name);
    int sortingLayerIndex() const;
    int sortingOrder() const override { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // The shared material (may be null: the default sprite shader).
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own instance, copied from the shared material on first use.
    Material* material();

    // World rectangle covered, when known (screen rectangles, culling).
    virtual std::optional<Rect> worldBounds() const { return std::nullopt; }
    // Drawn with the world cameras (false for overlays drawn over the whole screen).
    virtual bool drawnInWorld() const { return true; }
    virtual void draw(Painter& painter) = 0;
    void checkContent(std::vector<std::string>& problems) const override;

    // Every enabled renderer on an active object (unsorted).
    static const std::vector<Renderer*>& all();
    static bool drawsBefore(const Renderer& a, const Renderer& b);

protected:
    Renderer() = default;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;

private:
    void enlist();
    void delist();
    void checkLayer();
    std::size_t slot_ = static_cast<std::size_t>(-1);
    std::uint64_t serial_ = nextSerial();
    bool layerReported_ = false;
    static std::uint64_t nextSerial();
};

}  // namespace kibo
