/*
 * Holds one process-wide pointer without owning the output, so install(nullptr) must come before
 * its destruction.
 */
#include "engine/video/VideoAudioOutput.h"

namespace kibo {
namespace {

VideoAudioOutput* gOutput = nullptr;

}  // namespace

void VideoAudioOutput::install(VideoAudioOutput* output) { gOutput = output; }

VideoAudioOutput* VideoAudioOutput::installed() { return gOutput; }

}  // namespace kibo
