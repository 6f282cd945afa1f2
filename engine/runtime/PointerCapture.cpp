/*
 * Keeps one program-wide list of tests and asks them in the order they were added until one claims
 * the point.
 */
#include "engine/runtime/PointerCapture.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace kibo {
namespace {

struct Entry {
    PointerCaptureId id;
    PointerCaptureTest test;
};

std::vector<Entry>& entries() {
    static auto* list = new std::vector<Entry>();
    return *list;
}

PointerCaptureId lastId = 0;

}  // namespace

PointerCaptureId PointerCapture::add(PointerCaptureTest capturesPointer) {
    // The first id is 1, so 0 is not handed out and can stand for none.
    entries().push_back({++lastId, std::move(capturesPointer)});
    return lastId;
}

void PointerCapture::remove(PointerCaptureId id) {
    auto& list = entries();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Entry& e) { return e.id == id; }), list.end());
}

bool PointerCapture::capturesPointer(Vec2 screenPoint) {
    // A test may remove itself (or others) while asked.
    std::vector<Entry> snapshot = entries();
    // Walks the copy, so a test removed by an earlier one is still asked this time. An empty test
    // is skipped.
    for (const auto& e : snapshot) {
        try {
            if (e.test && e.test(screenPoint)) return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

}  // namespace kibo
