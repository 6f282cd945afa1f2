/*
 * Registers the component with its scene fields and throws as soon as its start step runs, so
 * nothing here uses the references or changes VideoState.
 */
#include "framework/Interface/Android/VideoDownloader.h"

#include "engine/core/Errors.h"

namespace KiboUtils::Interface::Android {

KIBO_REGISTER_COMPONENT(VideoDownloader, "VideoDownloader")

void VideoDownloader::describe(kibo::TypeBuilder<VideoDownloader>& t) {
    t.field("downloadList", &VideoDownloader::downloadList)
        .field("statusText", &VideoDownloader::statusText)
        .field("progressBar", &VideoDownloader::progressBar);
}

void VideoDownloader::SafeStart() { throw kibo::NotSupportedError("Video download has been deprecated!"); }

}  // namespace KiboUtils::Interface::Android
