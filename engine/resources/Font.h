#pragma once
// A font resource: a TrueType file under resources/ (".ttf" or ".otf"), or a descriptor
// "<path>.font.json" naming files of the content's fonts/ folder: {"file": "...", "bold": "..."}.
// Faces are opened per pixel size on first use and kept. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/FieldCodecs.h"

typedef struct _TTF_Font TTF_Font;

namespace kibo {

class Font {
public:
    // The resource at `path` (cached); nullptr, with an error logged once per path, when it is missing.
    static std::shared_ptr<Font> load(const std::string& path);
    // Liberation Sans from the content's fonts/ folder; nullptr (error logged once) when it is missing.
    static std::shared_ptr<Font> defaultFont();
    static void clearCache();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    // The face at a pixel size (clamped to 1..1000); nullptr when the file cannot be opened.
    TTF_Font* face(int pixelSize, bool bold = false);

private:
    Font() = default;
    static std::shared_ptr<Font> fromFiles(std::string path, std::string regular, std::string bold);
    std::string path_;
    std::string regularFile_, boldFile_;
    std::map<std::pair<int, bool>, TTF_Font*> faces_;
};

using FontPtr = std::shared_ptr<Font>;

template <>
struct ResourceTraits<Font> {
    static std::shared_ptr<Font> load(const std::string& path) { return Font::load(path); }
    static std::string pathOf(const Font& font) { return font.path(); }
};

}  // namespace kibo
