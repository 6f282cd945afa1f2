#pragma once
// A growable list of sound clips: the parts of a question spoken one after another.

#include <memory>
#include <vector>

#include "framework/Sound/SoundClip.h"

class SoundClipList {
public:
    using List = std::vector<std::shared_ptr<KiboUtils::Sound::SoundClip>>;

    void Add(std::shared_ptr<KiboUtils::Sound::SoundClip> clip) { list.push_back(std::move(clip)); }
    int Count() const { return static_cast<int>(list.size()); }
    List ToArray() const { return list; }
    List& getList() { return list; }
    const List& getList() const { return list; }

private:
    List list;
};
