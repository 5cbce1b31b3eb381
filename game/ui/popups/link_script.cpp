/*
 * Opens web, social and store pages from their buttons. Each handler passes its own link and kind
 * to Open, which plays the sound, settles the address and hands the opening to the parental gate.
 */
#include "game/ui/popups/link_script.h"

#include "engine/platform/platform_services.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/core/sound_controller.h"
#include "game/ui/popups/link_settings.h"
#include "game/ui/popups/parental_gate.h"

namespace game {

void LinkScript::Start() {
    if (quillWeb) quillWeb->onClick.Subscribe(this, [this] { QuillWebLink(); });
    if (quillFB) quillFB->onClick.Subscribe(this, [this] { QuillFBLink(); });
    if (android) android->onClick.Subscribe(this, [this] { AndroidLink(); });
    if (ios) {
        ios->onClick.Subscribe(this, [this] { IosLink(); });
        // The iOS button is wired but starts hidden.
        ios->gameObject()->SetActive(false);
    }
}

void LinkScript::Open(const std::string& link, LinkKind kind) {
    SoundController::Play(TypeSound::button);
    // A link set on the object wins; an empty one falls back to the settings entry for its kind.
    const std::string url = link.empty() ? LinkSettings::Url(kind) : link;
    // Captures url by value, so the callback does not depend on this call's locals.
    ParentalGate::Guard([url] { eng::PlatformServices::Current().OpenUrl(url); });
}

void LinkScript::QuillWebLink() {
    Open(quillWebLink, LinkKind::Web);
}
void LinkScript::QuillFBLink() {
    Open(quillFBLink, LinkKind::Social);
}
void LinkScript::AndroidLink() {
    Open(androidLink, LinkKind::StoreAndroid);
}
void LinkScript::IosLink() {
    Open(iosLink, LinkKind::StoreIos);
}

} // namespace game
