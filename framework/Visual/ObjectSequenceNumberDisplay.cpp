/*
 * Splits a number into decimal digits and hands each to its own frame sequence. setNumber() can be
 * called directly, or currentNumber can be written and update() passes it on; oldCurrentNumber
 * holds the number last drawn. A refused number leaves the digits and both fields untouched.
 */
#include "framework/Visual/ObjectSequenceNumberDisplay.h"

#include <string>

using namespace kibo;

namespace KiboUtils::Visual {

KIBO_REGISTER_COMPONENT(ObjectSequenceNumberDisplay, "ObjectSequenceNumberDisplay")
void ObjectSequenceNumberDisplay::describe(TypeBuilder<ObjectSequenceNumberDisplay>& t) {
    t.field("AutoHideZero", &ObjectSequenceNumberDisplay::AutoHideZero)
        .field("numbers", &ObjectSequenceNumberDisplay::numbers)
        .field("spritesStartFrom", &ObjectSequenceNumberDisplay::spritesStartFrom)
        .field("currentNumber", &ObjectSequenceNumberDisplay::currentNumber)
        .field("reDraw", &ObjectSequenceNumberDisplay::reDraw)
        .field("oldCurrentNumber", &ObjectSequenceNumberDisplay::oldCurrentNumber);
}

void ObjectSequenceNumberDisplay::setNumber(int number) {
    // Both fields are compared because update() passes currentNumber itself, which would always
    // match on its own.
    if (number == currentNumber && number == oldCurrentNumber) return;
    if (number < 0) {
        Console::warning("Cannot display " + std::to_string(number) + ". Value must be positive.");
        return;
    }
    std::string digits = std::to_string(number);
    if (digits.size() > numbers.size()) {
        Console::warning("Cannot display " + std::to_string(number) + ". Maximum amount of digits is: " +
                         std::to_string(numbers.size()));
        return;
    }
    // Pads with leading zeros to one character per sequence, so 7 on three digits becomes "007".
    // The length check above keeps the subtraction from wrapping.
    digits.insert(0, numbers.size() - digits.size(), '0');
    // Digits hidden for a shorter number must come back, for example when 7 is followed by 42.
    // Leading zeros are hidden again below.
    for (const auto& n : numbers)
        if (ObjectSequence* s = n.get()) s->sceneObject().setActive(true);
    bool seenNonZero = false, anyShown = false;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ObjectSequence* s = numbers[i].get();
        int digit = digits[i] - '0';
        // Stays true from the first non-zero digit on, so in 105 the middle zero remains visible
        // while the leading zeros of 007 can be hidden.
        seenNonZero = seenNonZero || digit != 0;
        bool visible = seenNonZero || !AutoHideZero;
        // An empty entry is skipped only after its digit has counted, which keeps the remaining
        // digits in their places.
        if (!s) continue;
        if (!visible) {
            s->sceneObject().setActive(false);
            continue;
        }
        anyShown = true;
        s->setCurrentChildIndex(digit - spritesStartFrom);
    }
    // With AutoHideZero the number 0 hides every digit, so the last one is switched back on at
    // frame 0.
    if (!anyShown && !numbers.empty())
        if (ObjectSequence* last = numbers.back().get()) {
            last->sceneObject().setActive(true);
            last->setCurrentChildIndex(0);
        }
    currentNumber = number;
    oldCurrentNumber = number;
}

void ObjectSequenceNumberDisplay::checkContent(std::vector<std::string>& problems) const {
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (!numbers[i]) problems.push_back("digit " + std::to_string(i) + " of \"numbers\" is empty");
}

void ObjectSequenceNumberDisplay::update() {
    if (numbers.empty()) return;
    if (currentNumber != oldCurrentNumber || reDraw) {
        setNumber(currentNumber);
        reDraw = false;
    }
}

}  // namespace KiboUtils::Visual
