/*
 * Finds the text component on its own object at creation and, on a click, asks it which link lies
 * under the pointer; without a text, clicks do nothing.
 */
#include "framework/Interface/UI/TextLinkHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"

namespace KiboUtils::Interface::UI {

KIBO_REGISTER_COMPONENT(TextLinkHandler, "TextLinkHandler")

void TextLinkHandler::describe(kibo::TypeBuilder<TextLinkHandler>& t) {
    t.field("LinkID", &TextLinkHandler::LinkID).field("URL", &TextLinkHandler::URL);
}

void TextLinkHandler::onCreate() { text_ = kibo::Ref<kibo::Text>(sceneObject().getComponent<kibo::Text>()); }

void TextLinkHandler::onPointerClick(const kibo::PointerEventData& e) {
    if (!text_) return;
    const std::string link = text_->linkAt(e.position);
    // Searching backwards from position 0 is a prefix test: "SUPPORT_LINK_ID_2" passes,
    // "MY_SUPPORT_LINK_ID" does not.
    if (!link.empty() && link.rfind(LinkID, 0) == 0) kibo::Platform::get().openURL(URL);
}

}  // namespace KiboUtils::Interface::UI
