#include "engine/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include "tests/engine/skeleton/skeleton_fixture.h"

namespace eng::testing {
namespace {

struct Matrix {
    float a, b, c, d, x, y;
};

void ExpectWorld(const Bone& bone, const Matrix& m) {
    SCOPED_TRACE(bone.data().name);
    EXPECT_NEAR(bone.a, m.a, 1e-4);
    EXPECT_NEAR(bone.b, m.b, 1e-4);
    EXPECT_NEAR(bone.c, m.c, 1e-4);
    EXPECT_NEAR(bone.d, m.d, 1e-4);
    EXPECT_NEAR(bone.worldX, m.x, 1e-3);
    EXPECT_NEAR(bone.worldY, m.y, 1e-3);
}

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig = LoadFixture();
        ASSERT_TRUE(rig.data);
        skeleton = std::make_unique<Skeleton>(rig.data);
    }
    FixtureRig rig;
    std::unique_ptr<Skeleton> skeleton;
};

TEST_F(SkeletonTest, WorldTransformsFollowRotationsAndInheritModes) {
    // The parent "gauge" is turned 90 degrees and stretched 2x along its own x (which points up); each child
    // sits 10 units along the parent's x. "mirror" is the same, mirrored along its y.
    struct Case {
        const char* bone;
        Matrix world;
    };
    const Case cases[] = {
        {"hip", {1, 0, 0, 1, 0, 40}},
        {"torso", {0, -1, 1, 0, 0, 40}},
        {"head", {1, 0, 0, 1, 0, 70}}, // the torso's turn undone by the head's own -90
        {"arm_r", {1, 0, 0, 1, 14, 66}},
        {"g_normal", {0, -1, 2, 0, 200, 20}},  // turned and stretched with its parent
        {"g_only", {1, 0, 0, 1, 200, 20}},     // only moved
        {"g_norot", {1, 0, 0, 2, 200, 20}},    // the stretch (along world y) without the turn
        {"g_noscale", {0, -1, 1, 0, 200, 20}}, // the turn without the stretch
        {"g_noscalerefl", {0, -1, 1, 0, 200, 20}},
        {"m_noscale", {0, 1, 1, 0, 300, 20}}, // keeps the parent's mirroring
        {"m_noscalerefl", {0, -1, 1, 0, 300, 20}},
        // Shear turns the x axis 30 degrees further than y within the mirrored, stretched parent.
        {"m_shear", {0.5f, 1, 2 * 0.8660254f, 0, 300, 0}},
    };
    for (const Case& c : cases)
        ExpectWorld(*skeleton->FindBone(c.bone), c.world);

    // Local changes take effect with the next update; the skeleton's own flip mirrors everything.
    Bone* hip = skeleton->FindBone("hip");
    hip->y = 50;
    hip->scaleX = 2;
    skeleton->scaleX = -1;
    skeleton->x = 5;
    skeleton->UpdateWorldTransform();
    ExpectWorld(*hip, {-2, 0, 0, 1, 5, 50});
    ExpectWorld(*skeleton->FindBone("head"), {-2, 0, 0, 1, 5, 80});
    Vec2 p = skeleton->FindBone("head")->LocalToWorld({1, 1});
    EXPECT_NEAR(p.x, 3, 1e-4);
    Vec2 back = skeleton->FindBone("head")->WorldToLocal(p);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 1, 1e-4);
}

TEST_F(SkeletonTest, SkinsAttachmentsAndSlotColours) {
    Slot* head = skeleton->FindSlot("head");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->attachment(), nullptr); // "head" exists only in the named skins

    ASSERT_TRUE(skeleton->SetSkin("girl1"));
    ASSERT_TRUE(head->attachment());
    auto headA = static_cast<const RegionAttachment*>(head->attachment().get());
    EXPECT_EQ(headA->region->name, "head_a");
    // Changing skins swaps what the old skin showed for the new skin's attachment of the same name.
    ASSERT_TRUE(skeleton->SetSkin("girl2"));
    EXPECT_EQ(static_cast<const RegionAttachment*>(head->attachment().get())->region->name, "head_b");
    LogCapture log;
    EXPECT_FALSE(skeleton->SetSkin("boy7"));
    EXPECT_EQ(skeleton->skin()->name, "girl2");

    // Attachments by slot and name; unknown names change nothing.
    Slot* shirt = skeleton->FindSlot("shirt");
    EXPECT_TRUE(skeleton->SetAttachment("shirt", "shirt_alt"));
    EXPECT_EQ(shirt->attachment()->name, "shirt_alt");
    EXPECT_FALSE(skeleton->SetAttachment("shirt", "clothes/shirt99"));
    EXPECT_FALSE(skeleton->SetAttachment("sleeve", "shirt0"));
    EXPECT_EQ(shirt->attachment()->name, "shirt_alt");
    EXPECT_TRUE(skeleton->SetAttachment("mask_shirt", "nothing"));
    EXPECT_TRUE(skeleton->SetAttachment("glow", ""));
    EXPECT_EQ(skeleton->FindSlot("glow")->attachment(), nullptr);

    // A slot's colour belongs to the slot: it stays through attachment changes, until the setup pose.
    shirt->color = Color(0.2f, 0.4f, 0.6f, 1);
    skeleton->SetAttachment("shirt", "shirt0");
    EXPECT_EQ(shirt->color, Color(0.2f, 0.4f, 0.6f, 1));
    skeleton->FindBone("hip")->y = 3;
    skeleton->SetToSetupPose();
    EXPECT_EQ(shirt->color, Color::White());
    EXPECT_EQ(shirt->attachment()->name, "shirt0");
    EXPECT_EQ(skeleton->FindSlot("mask_shirt")->attachment()->name, "mask_pant");
    EXPECT_FLOAT_EQ(skeleton->FindBone("hip")->y, 40);
    EXPECT_EQ(skeleton->FindSlot("arm_r")->color.g, skeleton->FindSlot("arm_r")->data().color.g);
}

TEST_F(SkeletonTest, RepointedCopiesKeepPlacementAndTakeTheNewPicture) {
    skeleton->SetSkin("girl1");
    skeleton->SetSlotsToSetupPose();
    Slot* head = skeleton->FindSlot("head");
    const auto& source = static_cast<const RegionAttachment&>(*head->attachment());
    auto copy = RepointAttachment(source, rig.alt->FindRegionShared("head9"));
    ASSERT_TRUE(copy);
    auto* region = static_cast<RegionAttachment*>(copy.get());
    // Same size and place (the new picture is 16 x 16, the attachment stays 32 x 32) ...
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(region->offsets[i], source.offsets[i]);
    EXPECT_EQ(region->name, "head");
    // ... sampling the new region: its corners in alt.png (64 x 64, region at 0, 48 from the top).
    EXPECT_FLOAT_EQ(region->uvs[0], 0.0f);       // bottom-left u
    EXPECT_FLOAT_EQ(region->uvs[1], 0.0f);       // bottom-left v (the page's bottom row)
    EXPECT_FLOAT_EQ(region->uvs[4], 16.0f / 64); // top-right u
    EXPECT_FLOAT_EQ(region->uvs[5], 16.0f / 64); // top-right v
    EXPECT_EQ(AttachmentPage(*copy)->name, "alt.png");

    Slot* shirt = skeleton->FindSlot("shirt");
    const auto& mesh = static_cast<const MeshAttachment&>(*shirt->attachment());
    auto linked =
        std::static_pointer_cast<MeshAttachment>(RepointAttachment(mesh, rig.alt->FindRegionShared("shirt1")));
    ASSERT_TRUE(linked);
    EXPECT_TRUE(linked->isLinked());
    EXPECT_EQ(linked->vertexData, mesh.vertexData);
    EXPECT_EQ(linked->topology, mesh.topology);
    EXPECT_EQ(linked->timelineAttachment, &mesh);
    ASSERT_EQ(linked->uvs.size(), mesh.uvs.size());
    EXPECT_FLOAT_EQ(linked->uvs[0], 0.0f);       // vertex 0: the picture's bottom-left
    EXPECT_FLOAT_EQ(linked->uvs[1], 16.0f / 64); // 48 x 48 at the top of a 64 x 64 page
    // The slot keeps its deform when the copy replaces the source (they share deform keys).
    shirt->deform.assign(size_t(mesh.vertexData->deformLength()), 1.0f);
    shirt->SetAttachment(linked);
    EXPECT_FALSE(shirt->deform.empty());
    shirt->SetAttachment(skeleton->GetAttachment(shirt->data().index, "shirt_alt"));
    EXPECT_FALSE(shirt->deform.empty());
    skeleton->SetAttachment("shirt", ""); // nothing shown: the deform goes
    EXPECT_TRUE(shirt->deform.empty());
    // Pictureless kinds come back empty.
    EXPECT_EQ(RepointAttachment(*skeleton->FindSlot("hitbox")->attachment(), rig.alt->FindRegionShared("shirt1")),
              nullptr);
    EXPECT_EQ(RepointAttachment(source, nullptr), nullptr);
}

} // namespace
} // namespace eng::testing
