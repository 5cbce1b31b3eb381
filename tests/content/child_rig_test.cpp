// The child rigs as the game uses them: every slot, attachment, skin, bone and animation name the clothes
// loader, the character controller and the scenes ask for exists in both rigs, every animation plays in the
// engine's runtime, and the animations leave alone what the clothes loader sets.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/families/garment_counts.h"
#include "engine/render/png_codec.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "tests/content/content_fixture.h"

namespace content_tests {
namespace {

// The garment kinds: body slots, prefixes for Custom/Model and for Sample garments (body; left sleeve;
// right sleeve), and the fewest catalogue garments the game's tables refer to.
struct KindNames {
    // Has to equal a name in content::kGarmentCounts, where the number of garments is looked up.
    const char* kind;
    // Selects the rig: a kind is checked only against the rig whose own girl flag is the same.
    bool girl;
    int minModels;
    // Each of these slots must hold the body attachment under the same name, so a shirt is looked
    // for in both "shirt" and "shirt2".
    std::vector<std::string> bodySlots;
    // Holds either three prefixes, in the order body, left, right, or the body's alone. The
    // garment number is added at the end, as in "clothes/L_arm" + "7".
    std::vector<std::string> custom;
    std::vector<std::string> sample;
};
// Sleeves go into the slots "clothes/L_arm" and "clothes/R_arm" whatever the kind; only the
// attachment names differ. Girl_Dress has names of its own for Custom/Model garments but shares
// the suit names for samples.
const KindNames kKinds[] = {
    {"Boy_Shirt",
     false,
     12,
     {"shirt", "shirt2"},
     {"clothes/shirt", "clothes/L_arm", "clothes/R_arm"},
     {"clothes/macdinh/shirt", "clothes/macdinh/L_arm", "clothes/macdinh/R_arm"}},
    {"Girl_Shirt",
     true,
     12,
     {"shirt", "shirt2"},
     {"clothes/shirt", "clothes/L_arm", "clothes/R_arm"},
     {"clothes/macdinh/shirt", "clothes/macdinh/L_arm", "clothes/macdinh/R_arm"}},
    {"Boy_Suit",
     false,
     12,
     {"clothes/suit"},
     {"clothes/suit", "clothes/L_arm_suit", "clothes/R_arm_suit"},
     {"clothes/macdinh/suit", "clothes/macdinh/L_arm_suit", "clothes/macdinh/R_arm_suit"}},
    {"Girl_Dress",
     true,
     18,
     {"dress"},
     {"clothes/dress", "clothes/dress_L_arm", "clothes/dress_R_arm"},
     {"clothes/macdinh/suit", "clothes/macdinh/L_arm_suit", "clothes/macdinh/R_arm_suit"}},
    {"Boy_Trouser", false, 12, {"pant"}, {"clothes/pant"}, {"clothes/macdinh/pant"}},
    {"Girl_Trouser", true, 24, {"pant"}, {"clothes/pant"}, {"clothes/macdinh/pant"}},
    {"Girl_Skirt", true, 12, {"skirt"}, {"clothes/skirt"}, {"clothes/macdinh/skirt"}},
};

// Slots that both rigs need, the boy's rig too for "skirt" and "dress": the tests empty them by
// name without asking which rig it is.
const std::vector<std::string> kClothesSlots = {"shirt", "shirt2", "clothes/L_arm", "clothes/R_arm", "clothes/suit",
                                                "dress", "skirt",  "pant",          "bow0"};

/// Every animation a scene plays on the model or on a character of the same rig.
std::vector<std::string> AnimationNames() {
    std::vector<std::string> names = {"lencan/buoc_len_can",
                                      "lencan/cancham",
                                      "lencan/docannang",
                                      "lencan/dochieucao",
                                      "lencan/idle",
                                      "lencan/idle2",
                                      "lencan/idle_chieucao",
                                      "lencan/idle_vuive",
                                      "lencan/dung",
                                      "lencan/sai",
                                      "idle",
                                      "suy_nghi",
                                      "thich_thu",
                                      "yolo",
                                      "chu_quan/girl0/1",
                                      "chu_quan/girl0/2",
                                      "chu_quan/girl0/3",
                                      "chu_quan/girl00/1",
                                      "chu_quan/girl00/2",
                                      "chu_quan/idle",
                                      "chu_quan/idle2",
                                      "mixdo_chonNV/girl1/1",
                                      "mixdo_chonNV/girl1/2",
                                      "mixdo_chonNV/girl1/3",
                                      "mixdo_chonNV/girl2/1",
                                      "mixdo_chonNV/girl2/2_3",
                                      "mixdo_chonNV/girl3/1",
                                      "mixdo_chonNV/girl3/2",
                                      "mixdo_chonNV/girl3/3",
                                      "mixdo_chonNV/1",
                                      "mixdo_chonNV/2",
                                      "mixdo_chonNV/3",
                                      "mixdo_chonNV/idle1",
                                      "mixdo_chonNV/idle2",
                                      "walk_vui",
                                      "walk_buon",
                                      "thatvong"};
    // Nine poses, each with the idle that holds it: "chup_anh/1" with "chup_anh/idle1", and so on
    // to 9.
    for (int n = 1; n <= 9; ++n) {
        names.push_back("chup_anh/" + std::to_string(n));
        names.push_back("chup_anh/idle" + std::to_string(n));
    }
    return names;
}

// The parameter is the rig's name. The rig is loaded afresh for each test, and a failed load ends
// the test in SetUp before its body can use the null data.
class ChildRigTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        rig = LoadRig(GetParam());
        ASSERT_TRUE(rig.data) << rig.error;
    }
    int Slot(const std::string& name) const { return rig.data->FindSlot(name); }
    // Looks in the named skin alone and does not fall back to "default", so a test can tell which
    // skin holds an attachment. Returns null when the skin, the slot or the name is unknown; the
    // pointer belongs to the rig.
    const eng::Attachment* Find(const std::string& skin, const std::string& slot, const std::string& name) const {
        const eng::Skin* s = rig.data->FindSkin(skin);
        const int index = Slot(slot);
        if (!s || index < 0) return nullptr;
        const auto* found = s->Find(index, name);
        return found ? found->get() : nullptr;
    }
    /// The picture an attachment samples, cut out of its page.
    eng::Image Pixels(const eng::Attachment& a) {
        const eng::AtlasRegion* r = nullptr;
        // Only regions and meshes have a picture. For other types, such as clipping, r stays null
        // and the result is an empty image, in which AnyOpaque finds nothing.
        if (a.type() == eng::AttachmentType::Region) r = static_cast<const eng::RegionAttachment&>(a).region.get();
        if (a.type() == eng::AttachmentType::Mesh) r = static_cast<const eng::MeshAttachment&>(a).region.get();
        if (!r) return {};
        // The page is read from disk on first use and kept. One cached image is enough because the
        // atlas has a single page, which FilesLoadAsTheEditorWouldExportThem checks.
        if (page.empty()) EXPECT_TRUE(eng::LoadPng(Builtin("CharacterPrefab/" + r->page->name), page));
        eng::Image out(r->width, r->height);
        for (int y = 0; y < r->height; ++y)
            for (int x = 0; x < r->width; ++x)
                out.SetPixel32(x, y, page.GetPixel32(r->x + x, page.height() - 1 - (r->y + r->height - 1 - y)));
        return out;
    }
    // A pixel counts as soon as its alpha is above 0, so even a faint trace is found.
    static bool AnyOpaque(const eng::Image& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.GetPixel32(x, y).a > 0) return true;
        return false;
    }

    Rig rig;
    // Filled by Pixels when it is first needed.
    eng::Image page;
};

// Checks the files against each other: the atlas against the PNG it names, and the meshes against
// the atlas.
TEST_P(ChildRigTest, FilesLoadAsTheEditorWouldExportThem) {
    ASSERT_EQ(rig.atlas->pages().size(), 1u);
    eng::Image image;
    ASSERT_TRUE(eng::LoadPng(Builtin("CharacterPrefab/" + rig.atlas->pages()[0]->name), image));
    // Regions are given in pixels of the page size written in the atlas; a PNG of another size
    // would shift every picture cut from it.
    EXPECT_EQ(image.width(), rig.atlas->pages()[0]->width);
    EXPECT_EQ(image.height(), rig.atlas->pages()[0]->height);
    // rfind with position 0 can match only at the start, so this tests for the prefix "4.2.".
    EXPECT_EQ(rig.data->version.rfind("4.2.", 0), 0u) << rig.data->version;
    EXPECT_FALSE(rig.data->hash.empty());
    // The header's bounds (rig units) hold a model about 11 world units tall at scale 1.
    EXPECT_NEAR(rig.data->height * 0.01f, 11, 0.8);
    // A mesh samples only its own picture: its texture coordinates stay inside its region of the page.
    int meshes = 0;
    for (const auto& skin : rig.data->skins)
        for (int slot = 0; slot < skin->slotCount(); ++slot)
            for (const auto& [name, a] : skin->AttachmentsOf(slot)) {
                if (a->type() != eng::AttachmentType::Mesh) continue;
                const auto& m = static_cast<const eng::MeshAttachment&>(*a);
                const eng::AtlasRegion& r = *m.region;
                const float u0 = float(r.x) / float(r.page->width), u1 = float(r.x + r.width) / float(r.page->width);
                // Texture v runs up from the bottom of the page while the region's y runs down
                // from the top, so the top edge is the larger value. On a page 1000 high, y = 100
                // and height 50 give v from 0.85 to 0.9.
                const float v1 = 1 - float(r.y) / float(r.page->height);
                const float v0 = 1 - float(r.y + r.height) / float(r.page->height);
                // The list holds u and v in turn. The margin of 1e-4 allows for float rounding and
                // is about a fifth of a pixel on a page of 2048.
                for (size_t i = 0; i + 1 < m.uvs.size(); i += 2) {
                    ASSERT_TRUE(m.uvs[i] >= u0 - 1e-4f && m.uvs[i] <= u1 + 1e-4f) << skin->name << " " << name;
                    ASSERT_TRUE(m.uvs[i + 1] >= v0 - 1e-4f && m.uvs[i + 1] <= v1 + 1e-4f) << skin->name << " " << name;
                }
                ++meshes;
            }
    // Without this count the loop above would also pass on a rig in which no mesh is found.
    EXPECT_GT(meshes, 20);
}

// These names are a contract with the game's code, which finds the parts by string; renaming one
// in a rig breaks the lookup without a build error.
TEST_P(ChildRigTest, HasTheSkinsBonesAndSlotsTheGameNames) {
    for (const std::string& skin : Skins(rig.girl))
        EXPECT_TRUE(rig.data->FindSkin(skin)) << skin;
    std::vector<std::string> bones = {"ao", "L_day", "R_day"};
    if (rig.girl) bones.push_back("voan");
    for (const std::string& bone : bones)
        EXPECT_GE(rig.data->FindBone(bone), 0) << bone;

    std::vector<std::string> slots = kClothesSlots;
    if (rig.girl) slots.insert(slots.end(), {"sticker", "belt", "voan"});
    for (const std::string& slot : slots) {
        ASSERT_GE(Slot(slot), 0) << slot;
        // Wearing this attachment is how a slot is emptied, so it must exist in each clothes slot
        // and its picture must be fully transparent.
        const eng::Attachment* nothing = Find("default", slot, "clothes/nothing");
        ASSERT_TRUE(nothing) << slot;
        EXPECT_FALSE(AnyOpaque(Pixels(*nothing))) << "clothes/nothing shows something in " << slot;
    }
    // The tuck mask: cuts the tucked shirt ("shirt", under the bottom garments) and nothing after it; the
    // shirt worn outside ("shirt2") lies over them.
    ASSERT_GE(Slot("mask_shirt"), 0);
    const auto* mask = Find("default", "mask_shirt", "mask_pant");
    ASSERT_TRUE(mask && mask->type() == eng::AttachmentType::Clipping);
    // Clipping starts at the mask's slot and runs up to and including endSlot, so ending at
    // "shirt" leaves the slots after it uncut.
    EXPECT_EQ(static_cast<const eng::ClippingAttachment*>(mask)->endSlot, Slot("shirt"));
    EXPECT_TRUE(Find("default", "mask_shirt", "nothing"));
    EXPECT_LT(Slot("mask_shirt"), Slot("shirt"));
    // Slot indices give the setup draw order: a lower index is drawn earlier and so lies
    // underneath.
    for (const char* bottom : {"pant", "skirt"}) {
        EXPECT_LT(Slot("shirt"), Slot(bottom));
        EXPECT_GT(Slot("shirt2"), Slot(bottom));
    }
}

// Find does not fall back to "default", so each look has to carry these attachments itself.
TEST_P(ChildRigTest, EveryLookHasItsDefaultClothes) {
    std::vector<std::pair<std::string, std::string>> defaults = {{"shirt", "shirt0"},
                                                                 {"shirt2", "shirt0"},
                                                                 {"clothes/L_arm", "L_arm0"},
                                                                 {"clothes/R_arm", "R_arm0"},
                                                                 {"pant", "pant0"}};
    if (rig.girl) defaults.insert(defaults.end(), {{"skirt", "skirt0"}, {"bow0", "bow0"}});
    for (const std::string& skin : Skins(rig.girl))
        for (const auto& [slot, name] : defaults)
            EXPECT_TRUE(Find(skin, slot, name)) << skin << " " << slot << " " << name;
    if (rig.girl) {
        EXPECT_TRUE(AnyOpaque(Pixels(*Find("girl3", "bow0", "bow0")))) << "the third girl wears the bow";
        // The looks differ: each girl's default shirt is a picture of its own.
        std::set<std::string> shirts;
        // Compares the paths of the pictures, since the attachment name "shirt0" is the same in
        // each look. Two girls sharing a picture would leave fewer than three entries in the set.
        for (const std::string& skin : Skins(true))
            shirts.insert(static_cast<const eng::RegionAttachment*>(Find(skin, "shirt", "shirt0"))->path);
        EXPECT_EQ(shirts.size(), 3u);
    }
}

TEST_P(ChildRigTest, EveryGarmentNumberHasItsAttachmentsAndCanBeRepointed) {
    // A region of the rig's own atlas stands in for a garment's region; the test needs only a
    // valid target, not a particular picture.
    const auto region = rig.atlas->FindRegionShared("nothing");
    ASSERT_TRUE(region);
    int checked = 0;
    for (const KindNames& k : kKinds) {
        if (k.girl != rig.girl) continue;
        // Stays null when the table has no entry of that name, which the assertion below reports.
        const content::GarmentCount* count = nullptr;
        for (const auto& c : content::kGarmentCounts)
            if (std::string(c.name) == k.kind) count = &c;
        ASSERT_TRUE(count) << k.kind;
        EXPECT_GE(count->models, k.minModels) << k.kind;
        // The first pass takes the Custom/Model names up to the models count, the second the
        // sample names up to the samples count.
        for (int sample = 0; sample < 2; ++sample) {
            const auto& prefixes = sample ? k.sample : k.custom;
            // Garments are numbered from 1. Number 3 of Girl_Shirt asks for four attachments:
            // "clothes/shirt3" in both shirt slots, "clothes/L_arm3" and "clothes/R_arm3".
            for (int n = 1; n <= (sample ? count->samples : count->models); ++n) {
                std::vector<std::pair<std::string, std::string>> wanted;
                for (const std::string& slot : k.bodySlots)
                    wanted.push_back({slot, prefixes[0] + std::to_string(n)});
                // Three prefixes mean the kind has sleeves; trousers and skirts have just the one.
                if (prefixes.size() == 3) {
                    wanted.push_back({"clothes/L_arm", prefixes[1] + std::to_string(n)});
                    wanted.push_back({"clothes/R_arm", prefixes[2] + std::to_string(n)});
                }
                for (const auto& [slot, name] : wanted) {
                    // Garments belong to the "default" skin and not to a look, so any look can
                    // wear them.
                    const eng::Attachment* a = Find("default", slot, name);
                    ASSERT_TRUE(a) << k.kind << ": " << slot << " " << name;
                    // The clothes loader replaces it by a copy that samples the garment's own region.
                    EXPECT_TRUE(eng::RepointAttachment(*a, region)) << name;
                    ++checked;
                }
            }
        }
    }
    // At the least model counts the girl's rig gives 138 checks but the boy's only 96 (48 for
    // shirts, 36 for suits, 12 for trousers), so there the samples have to make up the rest.
    EXPECT_GT(checked, 100);
    if (rig.girl)
        for (int i = 0; i < 9; ++i) {
            EXPECT_TRUE(Find("default", "sticker", "clothes/sticker/stick" + std::to_string(i + 1)));
            EXPECT_TRUE(Find("default", "belt", "clothes/belt/belt" + std::to_string(i + 1)));
            EXPECT_TRUE(Find("default", "voan", "clothes/voan/Decorate_Lace_" + std::to_string(i)));
        }
}

/// Poses the skeleton with `animation` at `time` (from its start) and returns every bone's world transform.
std::vector<float> PoseAt(const std::shared_ptr<eng::SkeletonData>& shared, const std::string& animation, float time) {
    // A new skeleton and a new state for each call, so no earlier pose or mix can affect the
    // result.
    eng::Skeleton skeleton(shared);
    skeleton.SetSkin(shared->skins.size() > 1 ? shared->skins[1]->name : "");
    skeleton.SetSlotsToSetupPose();
    eng::AnimationState state(std::make_shared<eng::AnimationStateData>(shared));
    // Must not loop: at a time equal to the duration a looping track can wrap to its start, and a
    // comparison of end with start would then compare the start with itself.
    state.SetAnimation(0, animation, false);
    state.Update(time);
    // Apply sets the bones' local values only; the world transforms read below are not valid until
    // the call after it.
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    std::vector<float> out;
    // Six floats for each bone in the skeleton's order: the 2x2 matrix, then the position. Two
    // results from the same rig can therefore be compared entry by entry.
    for (const eng::Bone& b : skeleton.bones())
        out.insert(out.end(), {b.a, b.b, b.c, b.d, b.worldX, b.worldY});
    return out;
}

// Returns the largest single difference, so one bone out of place is not averaged away. Entries
// beyond the shorter list are ignored; poses of one rig have equal lengths.
float Difference(const std::vector<float>& a, const std::vector<float>& b) {
    float d = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        d = std::max(d, std::fabs(a[i] - b[i]));
    return d;
}

// Plays each animation at 30 frames a second in each look and checks the pose at every frame, not
// only at the ends.
TEST_P(ChildRigTest, EveryAnimationPlaysInEverySkin) {
    for (const std::string& name : AnimationNames()) {
        const eng::Animation* animation = rig.data->FindAnimation(name);
        ASSERT_TRUE(animation) << name;
        EXPECT_GT(animation->duration, 0.3f) << name;
        // Measuring: the model stands beside the scale only before it steps up.
        const bool onTheFloor = name == "lencan/idle2" || name == "lencan/buoc_len_can";
        for (const std::string& skin : Skins(rig.girl)) {
            // Made before the skeleton, so messages logged while the skin and the animation are
            // being set count as well.
            LogCapture log;
            eng::Skeleton skeleton(rig.data);
            ASSERT_TRUE(skeleton.SetSkin(skin));
            skeleton.SetSlotsToSetupPose();
            eng::AnimationState state(std::make_shared<eng::AnimationStateData>(rig.data));
            // Declared ahead of the subscription because the handler counts through a reference to
            // it.
            int completes = 0;
            state.OnComplete.Subscribe([&](eng::TrackEntry&) { ++completes; });
            ASSERT_TRUE(state.SetAnimation(0, name, false)) << name;
            const int eyes = skeleton.FindSlotIndex("eyes");
            // Runs 0.2 seconds, about six frames, past the end, so that the completion is seen and
            // the held last pose is checked too. Applying before updating includes the frame at
            // time 0.
            for (float t = 0; t < animation->duration + 0.2f; t += 1.0f / 30) {
                state.Apply(skeleton);
                skeleton.UpdateWorldTransform();
                for (const eng::Bone& b : skeleton.bones())
                    ASSERT_TRUE(std::isfinite(b.worldX) && std::isfinite(b.worldY) && std::isfinite(b.a))
                        << name << " " << b.data().name;
                // The lower of the two feet, so a pose with one leg raised is judged by the other.
                // Heights are in world units at scale 1.
                const float ankles = std::min(skeleton.FindBone("foot_L")->worldY, skeleton.FindBone("foot_R")->worldY);
                EXPECT_GE(ankles, onTheFloor ? -0.2f : 0.6f) << name << " at " << t << ": a foot below the floor";
                // The head stays well above the hip, which catches a body that folds up or turns
                // over.
                EXPECT_GT(skeleton.FindBone("head")->worldY - skeleton.FindBone("hip")->worldY, 2.5f) << name;
                // An animation may change the eyes' attachment but must not leave the slot empty,
                // as it would be if it named one the skin lacks.
                EXPECT_TRUE(skeleton.slots()[size_t(eyes)].attachment()) << name << " shows no eyes in " << skin;
                state.Update(1.0f / 30);
            }
            // Played without looping, an animation reports its end once, although time runs on
            // past it.
            EXPECT_EQ(completes, 1) << name;
            // The message is built only on failure, so front() is not called on an empty list.
            EXPECT_TRUE(log.lines.empty()) << name << " " << skin << ": " << log.lines.front();
        }
    }
}

// Sets the bones, attachments and colour once, then plays every animation over them on one
// skeleton. An animation with a key on any of these would overwrite the fitted clothes, and the
// values are never set again, so the change would show.
TEST_P(ChildRigTest, AnimationsLeaveWhatTheClothesLoaderSets) {
    eng::Skeleton skeleton(rig.data);
    skeleton.SetSkin(Skins(rig.girl)[1]);
    skeleton.SetSlotsToSetupPose();
    eng::Bone* shirt = skeleton.FindBone("ao");
    eng::Bone* left = skeleton.FindBone("L_day");
    eng::Bone* right = skeleton.FindBone("R_day");
    // Null when the rig has no such bone; only the girl's rig is required to have it, hence the
    // checks before each use.
    eng::Bone* lace = skeleton.FindBone("voan");
    shirt->scaleX = shirt->scaleY = 1.15f;
    left->y = -0.48f, right->y = 0.49f;
    if (lace) lace->scaleX = 1.2f;
    ASSERT_TRUE(skeleton.SetAttachment("shirt2", "clothes/shirt3"));
    ASSERT_TRUE(skeleton.SetAttachment("pant", "clothes/pant3"));
    const int shirtSlot = skeleton.FindSlotIndex("shirt2");
    // The tint of a garment is kept on the slot, not on the attachment, so it needs a check of its
    // own. Red is the channel compared.
    skeleton.slots()[size_t(shirtSlot)].color = eng::Color(0.5f, 0.8f, 1, 1);
    eng::AnimationState state(std::make_shared<eng::AnimationStateData>(rig.data));
    for (const std::string& name : AnimationNames()) {
        // Each animation follows the one before on the same state, without a reset, so the change
        // from one to the next is covered as well.
        state.SetAnimation(0, name, false, 0.25f);
        // 90 frames at 30 a second: three seconds of each animation.
        for (int frame = 0; frame < 90; ++frame) {
            state.Update(1.0f / 30);
            state.Apply(skeleton);
            // These are the bone's local values, which Apply writes directly, so no world
            // transform is needed before the check.
            ASSERT_FLOAT_EQ(shirt->scaleX, 1.15f) << name;
            ASSERT_FLOAT_EQ(shirt->scaleY, 1.15f) << name;
            ASSERT_FLOAT_EQ(left->y, -0.48f) << name;
            ASSERT_FLOAT_EQ(right->y, 0.49f) << name;
            if (lace) ASSERT_FLOAT_EQ(lace->scaleX, 1.2f) << name;
            ASSERT_EQ(skeleton.slots()[size_t(shirtSlot)].attachment()->name, "clothes/shirt3") << name;
            ASSERT_EQ(skeleton.FindSlot("pant")->attachment()->name, "clothes/pant3") << name;
            ASSERT_FLOAT_EQ(skeleton.slots()[size_t(shirtSlot)].color.r, 0.5f) << name;
        }
    }
}

// Compares poses through PoseAt: a loop's end with its own start, and the end of one animation
// with the start of the one that follows. A difference would be seen as a jerk when the game goes
// from one to the other.
TEST_P(ChildRigTest, LoopsAndHeldPosesJoinWithoutAJump) {
    std::vector<std::string> loops = {
        "idle",       "walk_vui",   "walk_buon",     "lencan/idle",    "lencan/idle2",       "lencan/idle_chieucao",
        "chup_anh/4", "lencan/sai", "chu_quan/idle", "chu_quan/idle2", "mixdo_chonNV/idle1", "mixdo_chonNV/idle2"};
    struct Join {
        std::string from, to; // the end of `from` is the start of `to`
    };
    std::vector<Join> joins = {{"lencan/dochieucao", "lencan/idle_chieucao"}, {"lencan/buoc_len_can", "lencan/idle"}};
    for (int n = 1; n <= 9; ++n) {
        loops.push_back("chup_anh/idle" + std::to_string(n));
        // For n = 4 the end of "chup_anh/4" must be the start of "chup_anh/idle4".
        joins.push_back({"chup_anh/" + std::to_string(n), "chup_anh/idle" + std::to_string(n)});
    }
    // In the matrix of a bone at scale 1, 0.01 is a turn of a little over half a degree.
    const float tolerance = 0.01f; // world units (one rig unit) and matrix entries
    for (const std::string& name : loops) {
        // The same length is used to ask for the last pose, so the comparison follows the rig when
        // an animation is made longer or shorter.
        const float end = rig.data->AnimationDuration(name);
        EXPECT_LT(Difference(PoseAt(rig.data, name, 0), PoseAt(rig.data, name, end)), tolerance)
            << name << " does not end where it starts";
    }
    for (const Join& j : joins) {
        const float end = rig.data->AnimationDuration(j.from);
        EXPECT_LT(Difference(PoseAt(rig.data, j.from, end), PoseAt(rig.data, j.to, 0)), tolerance)
            << j.from << " does not end where " << j.to << " starts";
    }
    // The step onto the scale starts from the pose beside it.
    EXPECT_LT(Difference(PoseAt(rig.data, "lencan/idle2", 0), PoseAt(rig.data, "lencan/buoc_len_can", 0)), tolerance);
}

// Recomputes the scenes' step times from the rig's animation lengths, so a change of length that
// spoils a scene fails here. The last check asks for at least 1.2 seconds, which leaves 0.6 before
// the scene changes halfway through.
TEST_P(ChildRigTest, DurationsFitTheScenesTiming) {
    // The weight display counts from 15 in steps of (length of "lencan/docannang" / (weight - 15)) - 0.5
    // seconds (at least 0.1), the height display from 100 in steps of length of "lencan/idle_chieucao" /
    // (height - 100): both should take long enough to watch and not so long that a child waits.
    const float weighing = rig.data->AnimationDuration("lencan/docannang");
    const float gauging = rig.data->AnimationDuration("lencan/idle_chieucao");
    for (int weight : {17, 19, 20, 22, 23, 25, 27}) {
        // Unless the minimum of 0.1 applies, the total is the length less half a second for each
        // kilogram above 15. A weight of 17 then allows a length of at most 6 seconds, and 23
        // needs at least 5, so the animation has to last between 5 and 6.
        const float step = std::max(0.1f, weighing / float(weight - 15) - 0.5f);
        const float total = step * float(weight - 15);
        EXPECT_GE(total, 1.0f) << weight;
        EXPECT_LE(total, 5.0f) << weight;
    }
    for (int height : {112, 114, 115, 118, 120, 121}) {
        // The total is the length of the animation itself, unless the minimum step makes it
        // longer: 121 takes 21 steps, so at least 2.1 seconds.
        const float total = std::max(0.1f, gauging / float(height - 100)) * float(height - 100);
        EXPECT_GE(total, 1.5f) << height;
        EXPECT_LE(total, 5.0f) << height;
    }
    // Picking a look changes the scene halfway through the portrait's animation.
    for (const char* picked : {"mixdo_chonNV/girl1/1", "mixdo_chonNV/girl2/1", "mixdo_chonNV/girl3/1", "mixdo_chonNV/1",
                               "mixdo_chonNV/2", "mixdo_chonNV/3"})
        EXPECT_GE(rig.data->AnimationDuration(picked), 1.2f) << picked;
}

// Runs each TEST_P above once for each rig; the strings reach LoadRig through GetParam.
INSTANTIATE_TEST_SUITE_P(Rigs, ChildRigTest, ::testing::Values("CharGirl", "CharBoy"));

} // namespace
} // namespace content_tests
