/*
 * Finds fixed English texts by key in a constant table. Find reports a missing key as an empty
 * optional, and GetLocalizedText builds on it, turning that case into an error line and an empty
 * string.
 */
#include "game/ui/popups/localization_manager.h"

#include <array>
#include <utility>

#include "engine/base/log.h"

namespace game {
namespace {

using Key = LocalizationKeyEnum;

// The count 29 has to match the rows: an extra row does not compile, while a missing one leaves a
// last pair with key 0 and a null text. A row's position is not its key, because the numbering has
// gaps: InfoTitle is 23 but sits at index 18.
constexpr std::array<std::pair<Key, const char*>, 29> kTexts = {{
    {Key::Success_Title, "Success"},
    {Key::Error_Title, "Error"},
    {Key::Network_Error_Content, "No internet, please check your internet connection."},
    {Key::Unknow_Error_Content, "There are unexpected errors, please reset the game"},
    {Key::Confirm_Button, "CONFIRM"},
    {Key::Network_Error_Title, "Network Error"},
    {Key::Too_Short_Name_Title, "Your name is too short"},
    {Key::Too_Long_Name_Title, "Your name is too long"},
    {Key::Name_Length_Condition_Title, "Username must be 4-16 characters"},
    {Key::Invalid_Character_Title, "Invalid character"},
    {Key::Name_Character_Condition_Title, "Username must contains only letters, digits, space or underscore."},
    {Key::Permission_Require_Title, "Permission require"},
    {Key::Permission_Camera_Content, "Please check the app permission access Camera in Settings."},
    {Key::Permission_Gallery_Content, "Please check the app permission access Gallery in Settings."},
    {Key::Maintenance_Title, "Maintenance"},
    {Key::Maintenance_Content, "This feature is under maintenance. Please try again later."},
    {Key::New_UserName, "Enter new username"},
    {Key::UserName, "Username"},
    {Key::InfoTitle, "Info"},
    {Key::Our_Games, "Our Games"},
    {Key::Shampoo_Room, "Shampoo Room"},
    {Key::Hair_Room, "Hair Room"},
    {Key::Makeup_Room, "Makeup Room"},
    {Key::Clothes_Room, "Clothes Room"},
    {Key::Photograph, "Photograph"},
    {Key::Already_Shared_Photo_Content, "This photo has been shared!"},
    {Key::Ask_Create_Social_Acc_And_Share_Photo_Content, "Create social account and share this image ?"},
    {Key::Ask_Share_Photo_Content, "Share this photo with everyone ?"},
    {Key::Limit_Image_Social_Content, "Limit Image In Social!"},
}};

} // namespace

std::optional<std::string> LocalizationManager::Find(LocalizationKeyEnum key) {
    // Compares keys rather than indexing, because of those gaps. The first match wins, so a second
    // row with the same key would never be returned.
    for (const auto& [k, text] : kTexts)
        if (k == key) return std::string(text);
    return std::nullopt;
}

std::string LocalizationManager::GetLocalizedText(LocalizationKeyEnum key) {
    // A number cast to the enum, such as 7, can miss the table; the caller still gets a string it
    // can show.
    if (std::optional<std::string> text = Find(key)) return *text;
    eng::Log::Error("LocalizationManager: no text for key %d", int(key));
    return "";
}

} // namespace game
