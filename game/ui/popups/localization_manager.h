#pragma once
// The game's fixed English texts: the shell's popup texts (FixedText) and the LocalizationManager table from
// LocalizationKeyEnum. The table is fixed; asking for a key outside it logs an error and gives "".
//
//     gameManager->ShowErrorPopup(FixedText::kErrorTitle, FixedText::kNetworkError);
//     title->SetText(LocalizationManager::GetLocalizedText(LocalizationKeyEnum::InfoTitle));
#include <optional>
#include <string>

namespace game {

/// The texts the shell shows in its popups.
namespace FixedText {
inline constexpr const char* kErrorTitle = "Error";
/// No connection, a failed item load.
inline constexpr const char* kNetworkError = "Please check your network connection !!!";
inline constexpr const char* kStartOver = "Are you sure to start over? All changes will be lost.";
inline constexpr const char* kDownloadFailed = "Can't downloading files!";
inline constexpr const char* kUnexpectedError = "There are unexpected errors, please reset the game";
inline constexpr const char* kConfirmButton = "CONFIRM";
} // namespace FixedText

/// Keys of the text table. 5-9 and 24-27 are not used by the game; never renumber.
enum class LocalizationKeyEnum : int {
    Success_Title = 0,
    Error_Title = 1,
    Network_Error_Content = 2,
    Unknow_Error_Content = 3,
    Confirm_Button = 4,
    Network_Error_Title = 10,
    Too_Short_Name_Title = 11,
    Too_Long_Name_Title = 12,
    Name_Length_Condition_Title = 13,
    Invalid_Character_Title = 14,
    Name_Character_Condition_Title = 15,
    Permission_Require_Title = 16,
    Permission_Camera_Content = 17,
    Permission_Gallery_Content = 18,
    Maintenance_Title = 19,
    Maintenance_Content = 20,
    New_UserName = 21,
    UserName = 22,
    InfoTitle = 23,
    Our_Games = 28,
    Shampoo_Room = 29,
    Hair_Room = 30,
    Makeup_Room = 31,
    Clothes_Room = 32,
    Photograph = 33,
    Already_Shared_Photo_Content = 34,
    Ask_Create_Social_Acc_And_Share_Photo_Content = 35,
    Ask_Share_Photo_Content = 36,
    Limit_Image_Social_Content = 37,
};

class LocalizationManager {
public:
    /// The English text of `key`; "" and one error line for a key outside the table.
    static std::string GetLocalizedText(LocalizationKeyEnum key);
    /// The text when `key` is in the table (no log line).
    static std::optional<std::string> Find(LocalizationKeyEnum key);
};

} // namespace game
