#pragma once
// The loading screen's line of text, configured by the text resource "loadingScreenTextConfig".

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextAlignment.h"

namespace KiboUtils::Visual::FadeScreen {

struct LoadingScreenTextConfig {
    std::string Text = "Vă rugăm să așteptați!\nSe verifică fișierele...";
    kibo::Vec3 Position{0, -3.5f, 0};
    int FontSize = 11;
    float Width = 16;
    float Height = 2.5f;
    kibo::Color TextColor{1, 1, 1, 1};
    int SortingOrder = 5;
    std::string TextAlignment = "Center";

    // The configuration of the resource, or the built-in one (logged) when there is none.
    static LoadingScreenTextConfig GetConfig();
    kibo::TextAlignment GetAlignment() const { return _alignment; }
    nlohmann::json toJson() const;

private:
    kibo::TextAlignment _alignment = kibo::TextAlignment::Center;
};

}  // namespace KiboUtils::Visual::FadeScreen
