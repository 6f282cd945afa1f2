#pragma once
// Where text sits in its box, by name in scene data ("TopLeft", "Top", ... "Center" ... "BottomRight").

#include <utility>

#include "engine/core/FieldCodecs.h"
#include "engine/core/Math.h"

namespace kibo {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::pair<TextAlignment, const char*> names[] = {
        {TextAlignment::TopLeft, "TopLeft"},       {TextAlignment::Top, "Top"},
        {TextAlignment::TopRight, "TopRight"},     {TextAlignment::Left, "Left"},
        {TextAlignment::Center, "Center"},         {TextAlignment::Right, "Right"},
        {TextAlignment::BottomLeft, "BottomLeft"}, {TextAlignment::Bottom, "Bottom"},
        {TextAlignment::BottomRight, "BottomRight"},
    };
};

// 0 (left), 0.5 or 1 (right).
inline float horizontalFraction(TextAlignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 (bottom), 0.5 or 1 (top).
inline float verticalFraction(TextAlignment a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

// The alignment of a name, or nothing for an unknown name.
bool parseTextAlignment(const std::string& name, TextAlignment& out);

// The rectangle of a block of `size` placed in `box` by the alignment (bottom-left origin, y up).
inline Rect alignIn(Rect box, Vec2 size, TextAlignment a) {
    float fx = horizontalFraction(a), fy = verticalFraction(a);
    return {box.x + (box.width - size.x) * fx, box.y + (box.height - size.y) * fy, size.x, size.y};
}

}  // namespace kibo
