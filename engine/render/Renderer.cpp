/*
 * Keeps one process-wide list of enabled renderers and decides which of two is painted first. A
 * renderer joins the list in onEnable and leaves it in onDisable, onDestroy or its destructor,
 * whichever comes first. Its slot_ remembers its place, so joining and leaving need no search, but
 * removal shuffles the list; drawsBefore supplies the order for a sort.
 */
#include "engine/render/Renderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Console.h"
#include "engine/render/SortingLayers.h"

namespace kibo {
namespace {

std::vector<Renderer*>& registry() {
    // Allocated once and not freed, so a renderer destroyed during program exit can still delist
    // itself.
    static auto* list = new std::vector<Renderer*>();
    return *list;
}

// Must equal the initial value of slot_, or the first enlist would take a new renderer for a
// listed one.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

}  // namespace

void Renderer::describe(TypeBuilder<Renderer>& t) {
    t.field("sortingLayerName", &Renderer::sortingLayerName_)
        .field("sortingOrder", &Renderer::sortingOrder_)
        .field("material", &Renderer::material_);
}

Renderer::~Renderer() { delist(); }

std::uint64_t Renderer::nextSerial() {
    static std::uint64_t next = 0;
    return ++next;
}

void Renderer::checkLayer() {
    // One report per name: the flag stops repeats on each enable, and setSortingLayerName clears
    // it for a new name.
    if (layerReported_ || SortingLayers::exists(sortingLayerName_)) return;
    layerReported_ = true;
    Console::error("Sorting layer \"" + sortingLayerName_ + "\" does not exist; \"" + sceneObject().name() +
                   "\" is drawn on \"Default\"");
}

void Renderer::setSortingLayerName(const std::string& name) {
    if (name == sortingLayerName_) return;
    sortingLayerName_ = name;
    layerReported_ = false;
    checkLayer();
}

void Renderer::checkContent(std::vector<std::string>& problems) const {
    if (!SortingLayers::exists(sortingLayerName_)) problems.push_back("sorting layer \"" + sortingLayerName_ + "\" does not exist");
}

int Renderer::sortingLayerIndex() const {
    int index = SortingLayers::indexOf(sortingLayerName_);
    return index < 0 ? 0 : index;
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownMaterial_ = false;
}

Material* Renderer::material() {
    if (!ownMaterial_) {
        const Shader* fallback = Shader::find(kDefaultSpriteShader);
        // The copy replaces material_, so sharedMaterial() returns it too from now on.
        material_ = material_ ? material_->clone() : std::make_shared<Material>(*fallback);
        ownMaterial_ = true;
    }
    return material_.get();
}

const std::vector<Renderer*>& Renderer::all() { return registry(); }

bool Renderer::drawsBefore(const Renderer& a, const Renderer& b) {
    int la = a.sortingLayerIndex(), lb = b.sortingLayerIndex();
    if (la != lb) return la < lb;
    if (a.sortingOrder_ != b.sortingOrder_) return a.sortingOrder_ < b.sortingOrder_;
    float za = a.transform().position().z, zb = b.transform().position().z;
    if (za != zb) return za > zb;
    // The serial differs for each renderer, so equal layers, orders and depths still sort the same
    // way every frame.
    return a.serial_ < b.serial_;
}

void Renderer::enlist() {
    if (slot_ != kNoSlot) return;
    auto& list = registry();
    slot_ = list.size();
    list.push_back(this);
}

void Renderer::delist() {
    if (slot_ == kNoSlot) return;
    auto& list = registry();
    // The last entry fills the gap: removing A from [A, B, C] leaves [C, B] with C's slot_ at 0.
    // When this renderer is itself last, the two assignments change nothing, and slot_ is cleared
    // only afterwards.
    Renderer* moved = list.back();
    list[slot_] = moved;
    moved->slot_ = slot_;
    list.pop_back();
    slot_ = kNoSlot;
}

void Renderer::onEnable() {
    checkLayer();
    enlist();
}
void Renderer::onDisable() { delist(); }
void Renderer::onDestroy() { delist(); }

}  // namespace kibo
