#pragma once
// One picture frame of the counting puzzle: it shows a number of flowers or balloons, each element an
// object sequence whose children are its colour variants.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Visual/ObjectSequence.h"

class PuzzleFrame : public kibo::Component {
    KIBO_COMPONENT(PuzzleFrame)
public:
    // Every frame has at least this many elements of each kind.
    static constexpr std::size_t ELEMENTS_NEEDED = 10;
    // Balloon variants 1 to 6 carry the six colours; variant 0 is not shown in a question.
    static constexpr std::size_t BALLOON_VARIANTS_NEEDED = 7;

    std::vector<kibo::Ref<KiboUtils::Visual::ObjectSequence>> flowers;
    std::vector<kibo::Ref<KiboUtils::Visual::ObjectSequence>> baloons;
    std::vector<kibo::Ref<kibo::SceneObject>> backgroundSprites;
    std::vector<kibo::Ref<KiboUtils::Visual::ObjectSequence>> activeElements;

    // type 0 shows flowers, any other balloons; difficulty 0 gives neighbours different colours,
    // any other puts every element in variant `color`.
    void showElements(int type, int count, int difficulty, int color);
    // 1 shows the highlighted background, anything else the normal one.
    void setHighlight(int status);

    int activeCount() const { return static_cast<int>(activeElements.size()); }
    // The element word: the name of the first shown element's object ("" when nothing is shown).
    std::string elementWord() const;
    // The colour word: the text before the first "_" of the first shown element's current variant.
    std::string colourWord() const;

    void describeState(nlohmann::json& out) const override;
    void checkContent(std::vector<std::string>& problems) const override;
};
