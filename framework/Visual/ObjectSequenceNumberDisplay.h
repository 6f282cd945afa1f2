#pragma once
// A number shown with one frame sequence per digit (most significant first).

#include <vector>

#include "framework/Visual/ObjectSequence.h"

namespace KiboUtils::Visual {

class ObjectSequenceNumberDisplay : public kibo::Component {
    KIBO_COMPONENT(ObjectSequenceNumberDisplay)
public:
    bool AutoHideZero = true;
    std::vector<kibo::Ref<ObjectSequence>> numbers;
    // The digit shown by frame 0.
    int spritesStartFrom = 0;
    int currentNumber = 0;
    bool reDraw = true;
    int oldCurrentNumber = 0;

    virtual void setNumber(int number);
    void checkContent(std::vector<std::string>& problems) const override;

protected:
    void update() override;
};

}  // namespace KiboUtils::Visual
