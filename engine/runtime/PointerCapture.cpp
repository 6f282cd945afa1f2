#include "engine/runtime/PointerCapture.h"

namespace kibo {
namespace {

PointerCaptureTest& captureTest() {
    static auto* test = new PointerCaptureTest();
    return *test;
}

}  // namespace

void setPointerCaptureTest(PointerCaptureTest test) { captureTest() = std::move(test); }

bool pointerCapturedByInterface(Vec2 screen) { return captureTest() && captureTest()(screen); }

}  // namespace kibo
