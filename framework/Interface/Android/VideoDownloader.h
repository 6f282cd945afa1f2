#pragma once
// What is left of the video downloader: videos ship with the application, so the component refuses
// to run, and its download state stays "not checked" for the main interface to read.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/Common/DuplicateSafeComponent.h"
#include "framework/Interface/Android/IDownloadList.h"
#include "framework/Visual/ScalingBar.h"

namespace KiboUtils::Interface::Android {

class VideoDownloader : public Common::DuplicateSafeComponent<VideoDownloader> {
    KIBO_COMPONENT(VideoDownloader)
public:
    enum class State { CEHCK_NOT_RUN = 0, FILES_VERIFIED = 1, NO_SPACE = 2, ERROR = 3, COULD_NOT_VERIFY = 4 };

    static inline State VideoState = State::CEHCK_NOT_RUN;

    kibo::Ref<IDownloadList> downloadList;
    kibo::Ref<kibo::Text> statusText;
    kibo::Ref<Visual::ScalingBar> progressBar;

protected:
    void SafeStart() override;
};

}  // namespace KiboUtils::Interface::Android
