#pragma once
// One step of a chapter's play list: a video, a game, a jump to a scene, or nothing.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "framework/Interface/InterfacePlayList/IInterfaceActionNameParser.h"

namespace KiboUtils::Interface::InterfacePlayList {

enum class ActionType { GAME = 0, MOVIE = 1, JUMPER = 2, NONE = 3 };

enum class ActionSubType { NONE = 0, PART = 1, GAME_INTRO = 2, GAME_DIFICULTY = 3, NON_VISUAL = 4, NONE_BLOCKING_OUTRO = 5 };

const char* actionTypeName(ActionType type);
const char* actionSubTypeName(ActionSubType subType);

struct InterfaceAction {
    InterfaceAction() = default;
    InterfaceAction(ActionType type_, std::string target_, ActionSubType subType_ = ActionSubType::NONE)
        : type(type_), subType(subType_), target(std::move(target_)) {}

    ActionType type = ActionType::NONE;
    ActionSubType subType = ActionSubType::NONE;
    std::string target;  // MOVIE: the video's file name without ".mp4"; GAME, JUMPER: the scene
    mutable std::shared_ptr<IInterfaceActionNameParser> _parser;

    // "cap1game1 - GAME - NONE"
    std::string toString() const;

    // The name parser, the default one unless another was given.
    const IInterfaceActionNameParser& parser() const;
    void setParser(std::shared_ptr<IInterfaceActionNameParser> parser) { _parser = std::move(parser); }
    std::shared_ptr<CapitolInterface::IElement> parseName() const { return parser().parse(*this); }

    static void describe(kibo::TypeBuilder<InterfaceAction>& t);
};

// One chapter of the product configuration.
struct CapitolList {
    CapitolList() = default;
    explicit CapitolList(std::size_t size) : elements(size) {}

    // A list of the same length with new actions of the same type, target and sub-type.
    CapitolList Clone() const;

    std::vector<InterfaceAction> elements;
    static void describe(kibo::TypeBuilder<CapitolList>& t);
};

}  // namespace KiboUtils::Interface::InterfacePlayList

template <>
struct kibo::EnumNames<KiboUtils::Interface::InterfacePlayList::ActionType> {
    using E = KiboUtils::Interface::InterfacePlayList::ActionType;
    static constexpr std::pair<E, const char*> names[] = {
        {E::GAME, "GAME"}, {E::MOVIE, "MOVIE"}, {E::JUMPER, "JUMPER"}, {E::NONE, "NONE"}};
};

template <>
struct kibo::EnumNames<KiboUtils::Interface::InterfacePlayList::ActionSubType> {
    using E = KiboUtils::Interface::InterfacePlayList::ActionSubType;
    static constexpr std::pair<E, const char*> names[] = {{E::NONE, "NONE"},
                                                          {E::PART, "PART"},
                                                          {E::GAME_INTRO, "GAME_INTRO"},
                                                          {E::GAME_DIFICULTY, "GAME_DIFICULTY"},
                                                          {E::NON_VISUAL, "NON_VISUAL"},
                                                          {E::NONE_BLOCKING_OUTRO, "NONE_BLOCKING_OUTRO"}};
};
