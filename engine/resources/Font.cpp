/*
 * Finds font files by resource path and opens them as SDL_ttf faces on demand. `load` and
 * `defaultFont` get shared Font objects through one cache; such an object holds just file names
 * until `face` is asked for a size and weight. Opened faces belong to the Font and are closed with
 * it, so a face pointer must not outlive its Font.
 */
#include "engine/resources/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Console.h"
#include "engine/resources/ResourceCache.h"
#include "engine/resources/ResourceFiles.h"

namespace kibo {
namespace {

// Made at first use and never deleted, so it closes no fonts during static destruction, when
// SDL_ttf may already be shut down.
ResourceCache<Font>& cache() {
    static auto* c = new ResourceCache<Font>();
    return *c;
}

bool ttfReady() {
    // Evaluated once: a failed start of SDL_ttf is not retried, and one already made elsewhere is
    // used as it is.
    static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

constexpr const char* kDefaultRegular = "LiberationSans-Regular.ttf";
constexpr const char* kDefaultBold = "LiberationSans-Bold.ttf";

}  // namespace

std::shared_ptr<Font> Font::fromFiles(std::string path, std::string regular, std::string bold) {
    auto font = std::shared_ptr<Font>(new Font());
    font->path_ = std::move(path);
    font->regularFile_ = std::move(regular);
    // Reads the member because `regular` has been moved from by now. Without a bold file, bold
    // text uses the regular one.
    font->boldFile_ = bold.empty() ? font->regularFile_ : std::move(bold);
    return font;
}

std::shared_ptr<Font> Font::load(const std::string& path) {
    return cache().get(resourceKey(path), [&](const auto& fail) -> std::shared_ptr<Font> {
        // A font file found directly wins over a descriptor and has no bold file of its own.
        if (auto file = findResourceFile(path, {".ttf", ".otf"})) return fromFiles(path, file->string(), "");
        auto descriptor = findResourceFile(path + ".font.json", {});
        if (!descriptor) {
            fail("Font \"" + path + "\" not found under " + resourcesFolder().string() + " (.ttf, .otf or .font.json)");
            return nullptr;
        }
        try {
            std::ifstream in(*descriptor);
            nlohmann::json j = nlohmann::json::parse(in);
            auto fontFile = [&](const char* key) -> std::string {
                // A missing key gives an empty name: for "file" that is reported as an error
                // below, for "bold" it means the regular file.
                if (!j.contains(key)) return {};
                std::filesystem::path name = j.at(key).get<std::string>();
                // The exception is caught below, so a refused name is reported in the same way as
                // malformed JSON.
                if (!isSafeRelativePath(name)) throw std::runtime_error(std::string("\"") + key + "\" must name a file of fonts/");
                return (fontsFolder() / name).string();
            };
            std::string regular = fontFile("file");
            std::error_code ec;
            if (regular.empty() || !std::filesystem::is_regular_file(regular, ec)) {
                fail("Font \"" + path + "\": the file its descriptor names does not exist");
                return nullptr;
            }
            // The bold file is not checked for existence here; `face` falls back to the regular
            // file if it cannot be opened.
            return fromFiles(path, regular, fontFile("bold"));
        } catch (const std::exception& e) {
            fail("Font \"" + path + "\" has a descriptor that cannot be read: " + e.what());
            return nullptr;
        }
    });
}

std::shared_ptr<Font> Font::defaultFont() {
    std::filesystem::path regular = fontsFolder() / kDefaultRegular;
    // Keyed by the normalised file path of the regular face, while the Font itself gets an empty
    // path, which is what its error messages show.
    return cache().get(regular.lexically_normal().string(), [&](const auto& fail) -> std::shared_ptr<Font> {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(regular, ec)) {
            fail("The default font " + regular.string() + " is missing");
            return nullptr;
        }
        return fromFiles("", regular.string(), (fontsFolder() / kDefaultBold).string());
    });
}

void Font::clearCache() { cache().clear(); }

Font::~Font() {
    // Entries may be null, since `face` records failures as well.
    for (auto& [key, face] : faces_)
        if (face) TTF_CloseFont(face);
}

TTF_Font* Font::face(int pixelSize, bool bold) {
    // Clamped before the key is made, so sizes 1000 and 1200 share one face.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    TTF_Font* face = nullptr;
    if (ttfReady()) {
        face = TTF_OpenFont((bold ? boldFile_ : regularFile_).c_str(), pixelSize);
        if (!face && bold) face = TTF_OpenFont(regularFile_.c_str(), pixelSize);
        if (!face) Console::error("Font \"" + path_ + "\" cannot be opened: " + TTF_GetError());
    }
    // A null is stored too, so a font that cannot be opened is reported once for each size and
    // weight instead of at each use.
    faces_[key] = face;
    return face;
}

}  // namespace kibo
