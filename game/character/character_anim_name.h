#pragma once
// AnimEnum and CharacterAnimName: the one table from animation keys to the animation names of the child
// rigs (and the shop characters made on the same rig). Every scene that animates the model takes its names
// from here:
//
//     model->state()->SetAnimation(0, CharacterAnimName::Get(AnimEnum::LenCan_Idle), true);
#include <map>
#include <string>

namespace game {

enum class AnimEnum : int {
    ChupAnh_1 = 0,
    ChupAnh_2,
    ChupAnh_3,
    ChupAnh_4,
    ChupAnh_5,
    ChupAnh_6,
    ChupAnh_7,
    ChupAnh_8,
    ChupAnh_9,
    ChupAnh_Idle_1,
    ChupAnh_Idle_2,
    ChupAnh_Idle_3,
    ChupAnh_Idle_4,
    ChupAnh_Idle_5,
    ChupAnh_Idle_6,
    ChupAnh_Idle_7,
    ChupAnh_Idle_8,
    ChupAnh_Idle_9,
    LenCan_BuocLen,
    LenCan_CanCham,
    LenCan_DoCanNang,
    LenCan_DoChieuCao,
    LenCan_Idle,
    LenCan_Idle2,
    LenCan_IdleChieuCao,
    LenCan_IdleVuiVe,
    LenCan_Dung,
    LenCan_Sai,
    Idle,
    SuyNghi,
    ThichThu,
    Yolo,
    Tailor_1,
    Tailor_2,
    Tailor_3,
    Cashier_1,
    Cashier_2,
    MixDo_ChonNV_Girl1_1,
    MixDo_ChonNV_Girl1_2,
    MixDo_ChonNV_Girl1_3,
    MixDo_ChonNV_Girl2_1,
    MixDo_ChonNV_Girl2_23,
    MixDo_ChonNV_Girl3_1,
    MixDo_ChonNV_Girl3_2,
    MixDo_ChonNV_Girl3_3,
    MixDo_ChonNV_Boy_1,
    MixDo_ChonNV_Boy_2,
    MixDo_ChonNV_Boy_3,
    MixDo_ChonNV_Boy_idle1,
    MixDo_ChonNV_Boy_idle2,
};
inline constexpr int kAnimEnumCount = 50;

class CharacterAnimName {
public:
    /// Every key with its animation name.
    static const std::map<AnimEnum, std::string> CharacterAnimDict;
    /// The animation name of a key ("" for a value outside the enumeration).
    static const std::string& Get(AnimEnum key);
};

} // namespace game
