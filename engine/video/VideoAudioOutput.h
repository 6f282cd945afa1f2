#pragma once
// Where the sound tracks of videos go. The audio engine installs an output; a player whose track is
// attached to it follows the samples the mixer pulls. Without an output the player consumes its own
// track at the pace of the frames' time, so pictures and events keep the same timing.

#include <memory>

#include "engine/audio/AudioStream.h"

namespace kibo {

class VideoAudioOutput {
public:
    virtual ~VideoAudioOutput() = default;
    // The mixer starts pulling `stream` (on its own thread in a window; once a frame on the main
    // thread in headless runs) until it is detached.
    virtual void attach(std::shared_ptr<AudioStream> stream) = 0;
    // Called on the main thread; after it returns the mixer no longer reads the stream.
    virtual void detach(const AudioStream& stream) = 0;

    // nullptr removes the output; players opened afterwards keep their own time.
    static void install(VideoAudioOutput* output);
    static VideoAudioOutput* installed();
};

}  // namespace kibo
