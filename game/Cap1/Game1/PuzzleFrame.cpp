/*
 * Shows a chosen number of flowers or balloons and tells the level what is visible. showElements
 * hides everything, then switches on the first elements of one kind and lists them in
 * activeElements. The count, the element word and the colour word are all read from that list, so
 * they describe the last call of showElements. The level builds the names of its voice clips from
 * them.
 */
#include "game/Cap1/Game1/PuzzleFrame.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Console.h"
#include "framework/GameUtil/Randomizer.h"
#include "framework/GameUtil/RandomizerRules/SemiRandom.h"

using KiboUtils::GameUtil::Randomizer;
using KiboUtils::GameUtil::RandomizerRules::SemiRandom;
using KiboUtils::Visual::ObjectSequence;

KIBO_REGISTER_COMPONENT(PuzzleFrame, "PuzzleFrame")

void PuzzleFrame::describe(kibo::TypeBuilder<PuzzleFrame>& t) {
    t.field("flowers", &PuzzleFrame::flowers)
        .field("baloons", &PuzzleFrame::baloons)
        .field("backgroundSprites", &PuzzleFrame::backgroundSprites);
}

void PuzzleFrame::showElements(int type, int count, int difficulty, int color) {
    // Both kinds are hidden, since the last question may have shown the other one or a larger
    // count.
    for (const auto& list : {&flowers, &baloons})
        for (const auto& element : *list)
            if (element) element->sceneObject().setActive(false);
    activeElements.clear();

    const auto& elements = type != 0 ? baloons : flowers;
    // Leaves the frame empty, with a count of 0 and empty words.
    if (count <= 0 || elements.empty()) return;
    // Lowers the count to what the frame holds: 10 asked of 8 elements shows 8. Without the limit
    // the loops below would read past the end of the list.
    if (count > static_cast<int>(elements.size())) {
        kibo::Console::warning("Frame \"" + sceneObject().path() + "\" has " + std::to_string(elements.size()) +
                               " elements, cannot show " + std::to_string(count) + "!");
        count = static_cast<int>(elements.size());
    }

    // An empty entry is skipped and not replaced by a later one, so activeCount can be lower than
    // count but always matches what is listed as shown.
    auto show = [&](int i, int variant) {
        const auto& element = elements[static_cast<std::size_t>(i)];
        if (!element) return;
        activeElements.push_back(element);
        element->sceneObject().setActive(true);
        element->setCurrentChildIndex(variant);
    };
    if (difficulty != 0) {
        for (int i = 0; i < count; ++i) show(i, color);
        return;
    }
    // The first element speaks for all of them; if it is empty, one variant is assumed.
    const int variants = elements[0] ? static_cast<int>(elements[0]->children.size()) : 1;
    // One variant cannot alternate: every element shows it.
    if (variants < 2) {
        for (int i = 0; i < count; ++i) show(i, 0);
        return;
    }
    // Draws run from 1 to variants, child indexes from 0, hence the minus 1: with three variants
    // the draws 1 to 3 give children 0 to 2. A new randomizer for each call keeps no memory of the
    // last question.
    Randomizer semi = Randomizer::CreateRandomizer<SemiRandom>(1, variants, false);
    for (int i = 0; i < count; ++i) show(i, semi.getRandom(false) - 1);
}

// Needs both backgrounds and does nothing without them, so a frame with a single one keeps it as
// it is. Otherwise exactly one of the two is active afterwards.
void PuzzleFrame::setHighlight(int status) {
    if (backgroundSprites.size() < 2 || !backgroundSprites[0] || !backgroundSprites[1]) return;
    backgroundSprites[0]->setActive(status != 1);
    backgroundSprites[1]->setActive(status == 1);
}

// The object's name becomes part of a voice clip name, so renaming the object changes which clip
// is looked up.
std::string PuzzleFrame::elementWord() const {
    if (activeElements.empty() || !activeElements[0]) return {};
    return activeElements[0]->sceneObject().name();
}

std::string PuzzleFrame::colourWord() const {
    if (activeElements.empty() || !activeElements[0]) return {};
    kibo::SceneObject* variant = activeElements[0]->CurrentChild();
    if (!variant) return {};
    const std::string& name = variant->name();
    // Without a "_" find returns npos and substr keeps the whole name.
    return name.substr(0, name.find('_'));
}

void PuzzleFrame::describeState(nlohmann::json& out) const {
    out["count"] = activeCount();
    out["element"] = elementWord();
    out["colour"] = colourWord();
}

void PuzzleFrame::checkContent(std::vector<std::string>& problems) const {
    // One check for both kinds, which differ only in the number of variants they need.
    auto checkList = [&](const char* field, const std::vector<kibo::Ref<ObjectSequence>>& list, std::size_t variants) {
        if (list.size() < ELEMENTS_NEEDED)
            problems.push_back(std::string("field \"") + field + "\": has " + std::to_string(list.size()) + " elements, the game needs " +
                               std::to_string(ELEMENTS_NEEDED));
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) {
                problems.push_back(std::string("field \"") + field + "\": element " + std::to_string(i) + " is empty");
                // An empty entry has no variants or name to look at.
                continue;
            }
            if (list[i]->children.size() < variants)
                problems.push_back(std::string("field \"") + field + "\": element " + std::to_string(i) + " has " +
                                   std::to_string(list[i]->children.size()) + " variants, the game needs " + std::to_string(variants));
            if (list[i]->sceneObject().name() != list[0]->sceneObject().name())
                problems.push_back(std::string("field \"") + field + "\": element " + std::to_string(i) + " is named \"" +
                                   list[i]->sceneObject().name() + "\", the first one \"" + list[0]->sceneObject().name() +
                                   "\": one word names every element of a kind");
        }
    };
    // Flowers need two variants so that neighbours can differ; balloons need index 6 to exist, the
    // highest colour a hard question draws.
    checkList("flowers", flowers, 2);
    checkList("baloons", baloons, BALLOON_VARIANTS_NEEDED);
    if (backgroundSprites.size() < 2)
        problems.push_back("field \"backgroundSprites\": has " + std::to_string(backgroundSprites.size()) +
                           " objects, the game needs 2 (normal and highlighted)");
}
