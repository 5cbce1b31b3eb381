#pragma once
// LinkScript: the four link buttons of the info panel (the maker's web page, its social page, the two store
// pages). When it starts it binds each button to its link and hides the ios button. A link text left empty
// (as the builder leaves them) is read from the installation's settings (LinkSettings) at the press, so a
// changed setting counts at once. A press asks the parental gate first; only a right answer opens the link
// in the system browser (eng::PlatformServices::OpenUrl).
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "game/ui/popups/link_settings.h"

namespace eng {
class Button;
}

namespace game {

class LinkScript : public eng::Behaviour {
public:
    eng::Ref<eng::Button> quillWeb;
    eng::Ref<eng::Button> quillFB;
    eng::Ref<eng::Button> android;
    eng::Ref<eng::Button> ios;
    /// The links; empty: the installation's setting.
    std::string quillWebLink;
    std::string quillFBLink;
    std::string androidLink;
    std::string iosLink;

    /// Each asks the parental gate, then opens its link.
    void QuillWebLink();
    void QuillFBLink();
    void AndroidLink();
    void IosLink();

protected:
    void Start() override;

private:
    void Open(const std::string& link, LinkKind kind);
};

} // namespace game
