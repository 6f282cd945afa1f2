#pragma once
// A download list read from {"files": [{"name": "...", "size": n}, ...]}.

#include "engine/core/TypeRegistry.h"
#include "framework/Interface/Android/IDownloadList.h"

namespace KiboUtils::Interface::Android {

class GenericDownloadList : public IDownloadList {
    KIBO_COMPONENT(GenericDownloadList)
public:
    std::vector<std::string> getFileNames() const override { return names_; }
    std::vector<std::int64_t> getFileSizez() const override { return sizes_; }
    // A text that is not such a list is a format error; the list keeps its earlier entries then.
    void parse(const std::string& json) override;

private:
    std::vector<std::string> names_;
    std::vector<std::int64_t> sizes_;
};

}  // namespace KiboUtils::Interface::Android
