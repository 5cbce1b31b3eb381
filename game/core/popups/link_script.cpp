/*
 * Opens outside links from up to four optional buttons. Start fills in the missing addresses and
 * subscribes the buttons that are present. Each click then goes through Open, which plays the
 * button sound and hands the actual opening to ParentalGate as an action.
 */
#include "game/core/popups/link_script.h"

#include "engine/platform/platform_services.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/core/popups/link_settings.h"
#include "game/core/popups/parental_gate.h"
#include "game/core/sound_controller.h"

namespace game {

void LinkScript::Start() {
    // An address already set on the object wins; LinkSettings supplies only the empty ones.
    if (quillWebLink.empty()) quillWebLink = LinkSettings::Url(LinkKind::Web);
    if (quillFBLink.empty()) quillFBLink = LinkSettings::Url(LinkKind::Social);
    if (androidLink.empty()) androidLink = LinkSettings::Url(LinkKind::StoreAndroid);
    if (iosLink.empty()) iosLink = LinkSettings::Url(LinkKind::StoreIos);
    if (quillWeb) quillWeb->onClick.Subscribe(this, [this] { QuillWebLink(); });
    if (quillFB) quillFB->onClick.Subscribe(this, [this] { QuillFBLink(); });
    if (android) android->onClick.Subscribe(this, [this] { AndroidLink(); });
    if (ios) {
        ios->onClick.Subscribe(this, [this] { IosLink(); });
        ios->gameObject()->SetActive(false);
    }
}

void LinkScript::Open(const std::string& url) {
    SoundController::Play(TypeSound::button);
    // The url is captured by value, so the action stays valid even if it runs after Open has
    // returned.
    ParentalGate::Guard([url] { eng::PlatformServices::Current().OpenUrl(url); });
}

void LinkScript::QuillWebLink() { Open(quillWebLink); }
void LinkScript::QuillFBLink() { Open(quillFBLink); }
void LinkScript::AndroidLink() { Open(androidLink); }
void LinkScript::IosLink() { Open(iosLink); }

} // namespace game
