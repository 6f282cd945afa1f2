/*
 * Builds the loading screen's text settings by laying a JSON resource over the defaults declared
 * in the struct. GetConfig() starts from a default object, so each key absent from the JSON keeps
 * its default. The alignment is read as a string first and turned into the enum in one last step,
 * which keeps the text and the enum in agreement.
 */
#include "framework/Visual/FadeScreen/LoadingScreenTextConfig.h"

#include "engine/platform/Console.h"
#include "engine/resources/TextAsset.h"

namespace KiboUtils::Visual::FadeScreen {

namespace {

// Passing the current component as the fallback allows partial objects: {"y": -2} over (0, -3.5,
// 0) gives (0, -2, 0). A value that is not an object throws, and GetConfig() catches it.
void readVector(const nlohmann::json& j, kibo::Vec3& v) {
    v.x = j.value("x", v.x);
    v.y = j.value("y", v.y);
    v.z = j.value("z", v.z);
}

void readColor(const nlohmann::json& j, kibo::Color& c) {
    c.r = j.value("r", c.r);
    c.g = j.value("g", c.g);
    c.b = j.value("b", c.b);
    c.a = j.value("a", c.a);
}

}  // namespace

nlohmann::json LoadingScreenTextConfig::toJson() const {
    return {{"Text", Text},
            {"Position", {{"x", Position.x}, {"y", Position.y}, {"z", Position.z}}},
            {"FontSize", FontSize},
            {"Width", Width},
            {"Height", Height},
            {"TextColor", {{"r", TextColor.r}, {"g", TextColor.g}, {"b", TextColor.b}, {"a", TextColor.a}}},
            {"SortingOrder", SortingOrder},
            {"TextAlignment", TextAlignment}};
}

LoadingScreenTextConfig LoadingScreenTextConfig::GetConfig() {
    LoadingScreenTextConfig config;
    auto asset = kibo::TextAsset::tryLoad("loadingScreenTextConfig");
    if (!asset) {
        kibo::Console::log(config.toJson().dump());
        return config;
    }
    try {
        nlohmann::json j = nlohmann::json::parse(asset->text());
        config.Text = j.value("Text", config.Text);
        // The contains() check is needed because operator[] on a mutable object inserts null for
        // an absent key, and value() on null throws.
        if (j.contains("Position")) readVector(j["Position"], config.Position);
        config.FontSize = j.value("FontSize", config.FontSize);
        config.Width = j.value("Width", config.Width);
        config.Height = j.value("Height", config.Height);
        if (j.contains("TextColor")) readColor(j["TextColor"], config.TextColor);
        config.SortingOrder = j.value("SortingOrder", config.SortingOrder);
        config.TextAlignment = j.value("TextAlignment", config.TextAlignment);
    } catch (const nlohmann::json::exception& e) {
        kibo::Console::error(std::string("The loading screen text configuration cannot be read (") + e.what() +
                             "); using the built-in one.");
        // A bad field can throw after earlier ones were already stored, so everything is reset
        // rather than mixed.
        config = LoadingScreenTextConfig();
    }
    if (!kibo::parseTextAlignment(config.TextAlignment, config._alignment)) {
        kibo::Console::warning("Invalid TextAlignment value, defaulting to Center");
        config.TextAlignment = "Center";
        config._alignment = kibo::TextAlignment::Center;
    }
    return config;
}

}  // namespace KiboUtils::Visual::FadeScreen
