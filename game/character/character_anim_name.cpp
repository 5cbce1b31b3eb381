/*
 * Maps animation keys to the name strings stored in the rigs, so callers depend on an enumerator
 * and not on the spelling. Lookups go through Get, which hands out a reference into the constant
 * table, or to one shared empty string when the key has no row.
 */
#include "game/character/character_anim_name.h"

namespace game {

// Each of the 50 enumerators has one row; a new enumerator without a row would make Get return "".
// The strings must match the rig's animation names exactly, irregular ones included, such as "2_3"
// for Girl2_23 and the boy's rows without a child folder. CharScripts builds "chup_anh/1" to
// "chup_anh/9" itself, so renaming those means changing both places. The map is filled during
// static initialisation, so initialisers of statics in other source files must not rely on it.
const std::map<AnimEnum, std::string> CharacterAnimName::CharacterAnimDict = {
    {AnimEnum::ChupAnh_1, "chup_anh/1"},
    {AnimEnum::ChupAnh_2, "chup_anh/2"},
    {AnimEnum::ChupAnh_3, "chup_anh/3"},
    {AnimEnum::ChupAnh_4, "chup_anh/4"},
    {AnimEnum::ChupAnh_5, "chup_anh/5"},
    {AnimEnum::ChupAnh_6, "chup_anh/6"},
    {AnimEnum::ChupAnh_7, "chup_anh/7"},
    {AnimEnum::ChupAnh_8, "chup_anh/8"},
    {AnimEnum::ChupAnh_9, "chup_anh/9"},
    {AnimEnum::ChupAnh_Idle_1, "chup_anh/idle1"},
    {AnimEnum::ChupAnh_Idle_2, "chup_anh/idle2"},
    {AnimEnum::ChupAnh_Idle_3, "chup_anh/idle3"},
    {AnimEnum::ChupAnh_Idle_4, "chup_anh/idle4"},
    {AnimEnum::ChupAnh_Idle_5, "chup_anh/idle5"},
    {AnimEnum::ChupAnh_Idle_6, "chup_anh/idle6"},
    {AnimEnum::ChupAnh_Idle_7, "chup_anh/idle7"},
    {AnimEnum::ChupAnh_Idle_8, "chup_anh/idle8"},
    {AnimEnum::ChupAnh_Idle_9, "chup_anh/idle9"},
    {AnimEnum::LenCan_BuocLen, "lencan/buoc_len_can"},
    {AnimEnum::LenCan_CanCham, "lencan/cancham"},
    {AnimEnum::LenCan_DoCanNang, "lencan/docannang"},
    {AnimEnum::LenCan_DoChieuCao, "lencan/dochieucao"},
    {AnimEnum::LenCan_Idle, "lencan/idle"},
    {AnimEnum::LenCan_Idle2, "lencan/idle2"},
    {AnimEnum::LenCan_IdleChieuCao, "lencan/idle_chieucao"},
    {AnimEnum::LenCan_IdleVuiVe, "lencan/idle_vuive"},
    {AnimEnum::LenCan_Dung, "lencan/dung"},
    {AnimEnum::LenCan_Sai, "lencan/sai"},
    {AnimEnum::Idle, "idle"},
    {AnimEnum::SuyNghi, "suy_nghi"},
    {AnimEnum::ThichThu, "thich_thu"},
    {AnimEnum::Yolo, "yolo"},
    {AnimEnum::Tailor_1, "chu_quan/girl0/1"},
    {AnimEnum::Tailor_2, "chu_quan/girl0/2"},
    {AnimEnum::Tailor_3, "chu_quan/girl0/3"},
    {AnimEnum::Cashier_1, "chu_quan/girl00/1"},
    {AnimEnum::Cashier_2, "chu_quan/girl00/2"},
    {AnimEnum::MixDo_ChonNV_Girl1_1, "mixdo_chonNV/girl1/1"},
    {AnimEnum::MixDo_ChonNV_Girl1_2, "mixdo_chonNV/girl1/2"},
    {AnimEnum::MixDo_ChonNV_Girl1_3, "mixdo_chonNV/girl1/3"},
    {AnimEnum::MixDo_ChonNV_Girl2_1, "mixdo_chonNV/girl2/1"},
    {AnimEnum::MixDo_ChonNV_Girl2_23, "mixdo_chonNV/girl2/2_3"},
    {AnimEnum::MixDo_ChonNV_Girl3_1, "mixdo_chonNV/girl3/1"},
    {AnimEnum::MixDo_ChonNV_Girl3_2, "mixdo_chonNV/girl3/2"},
    {AnimEnum::MixDo_ChonNV_Girl3_3, "mixdo_chonNV/girl3/3"},
    {AnimEnum::MixDo_ChonNV_Boy_1, "mixdo_chonNV/1"},
    {AnimEnum::MixDo_ChonNV_Boy_2, "mixdo_chonNV/2"},
    {AnimEnum::MixDo_ChonNV_Boy_3, "mixdo_chonNV/3"},
    {AnimEnum::MixDo_ChonNV_Boy_idle1, "mixdo_chonNV/idle1"},
    {AnimEnum::MixDo_ChonNV_Boy_idle2, "mixdo_chonNV/idle2"},
};

const std::string& CharacterAnimName::Get(AnimEnum key) {
    // Static, so the reference returned for an unknown key stays valid after the call;
    // AnimEnum(50), one past the last key, ends up here.
    static const std::string none;
    auto it = CharacterAnimDict.find(key);
    return it == CharacterAnimDict.end() ? none : it->second;
}

} // namespace game
