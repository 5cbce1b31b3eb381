/*
 * Checks the skeleton reader from both sides: what a good rig turns into, and how a bad one is
 * refused. The good cases load the fixture rig, at full and at half scale, and evaluate curves
 * from inline text. The bad cases feed small broken documents, each of which must return nothing,
 * fill the error string and log a single line. References by name in the JSON, such as parents,
 * slots and clip ends, come out as indices or shared pointers, so many checks compare those.
 */
#include "engine/skeleton/skeleton_json.h"

#include <gtest/gtest.h>

#include "engine/skeleton/animation.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace eng::testing {
namespace {

TEST(SkeletonJson, LoadsTheFixtureRig) {
    FixtureRig rig = LoadFixture();
    ASSERT_TRUE(rig.data);
    const SkeletonData& d = *rig.data;
    EXPECT_EQ(d.name, "rig");
    EXPECT_EQ(d.version, "4.2.00");
    // Checked before the index is used: a negative result would turn into a huge number in the
    // size_t conversion below.
    ASSERT_GE(d.FindBone("torso"), 0);
    const BoneData& torso = d.bones[size_t(d.FindBone("torso"))];
    EXPECT_EQ(torso.parent, d.FindBone("hip"));
    EXPECT_FLOAT_EQ(torso.rotation, 90);
    EXPECT_FLOAT_EQ(torso.length, 30);
    EXPECT_EQ(d.bones[size_t(d.FindBone("g_norot"))].inherit, Inherit::NoRotationOrReflection);

    const SlotData& armR = d.slots[size_t(d.FindSlot("arm_r"))];
    // Colours are stored as fractions of 255, so a byte of 224 becomes about 0.878.
    EXPECT_NEAR(armR.color.g, 224 / 255.0f, 1e-6);
    EXPECT_TRUE(armR.hasDarkColor);
    EXPECT_NEAR(armR.darkColor.r, 32 / 255.0f, 1e-6);
    EXPECT_EQ(d.slots[size_t(d.FindSlot("glow"))].blend, SlotBlend::Additive);

    ASSERT_TRUE(d.defaultSkin);
    ASSERT_TRUE(d.FindSkin("girl1"));
    int shirt = d.FindSlot("shirt"), mask = d.FindSlot("mask_shirt");
    // Find returns a pointer to the stored smart pointer, so it is tested for null first and then
    // unwrapped with get().
    const auto* mesh = d.defaultSkin->Find(shirt, "shirt0");
    const auto* linked = d.defaultSkin->Find(shirt, "shirt_alt");
    ASSERT_TRUE(mesh && linked);
    // These casts are unchecked and rely on the fixture defining both names as meshes in this
    // slot.
    auto* m = static_cast<const MeshAttachment*>(mesh->get());
    auto* l = static_cast<const MeshAttachment*>(linked->get());
    EXPECT_TRUE(m->vertexData->weighted());
    // Lengths count coordinates, not vertices: 18 is nine x, y pairs, and a hull of 16 is eight of
    // them, which leaves one vertex inside the outline.
    EXPECT_EQ(m->worldVerticesLength(), 18);
    EXPECT_EQ(m->topology->hullLength, 16);
    EXPECT_TRUE(l->isLinked());
    EXPECT_EQ(l->vertexData, m->vertexData); // shares the vertices
    EXPECT_EQ(l->timelineAttachment, m);     // and the deform keys
    // A linked mesh still has its own region, so it can show another picture on the shared
    // vertices.
    EXPECT_EQ(l->region->name, "shirt_b");
    const auto* clip = d.defaultSkin->Find(mask, "mask_pant");
    ASSERT_TRUE(clip);
    EXPECT_EQ((*clip)->type(), AttachmentType::Clipping);
    // The clip's end is resolved from a slot name to a slot index at load time.
    EXPECT_EQ(static_cast<const ClippingAttachment*>(clip->get())->endSlot, shirt);

    const Animation* wave = d.FindAnimation("wave");
    ASSERT_TRUE(wave);
    EXPECT_FLOAT_EQ(wave->duration, 0.5f);
    EXPECT_EQ(wave->deforms.size(), 1u);
    EXPECT_EQ(wave->attachments.size(), 1u);
    EXPECT_TRUE(wave->hasDrawOrder());
    EXPECT_FLOAT_EQ(d.AnimationDuration("Show_Up"), 0.6f);
    // An unknown name gives a duration of zero, not an error.
    EXPECT_FLOAT_EQ(d.AnimationDuration("nope"), 0.0f);
    ASSERT_TRUE(d.FindEvent("step"));
    // A key may override some of its event's defaults and keep the rest: here the integer is its
    // own and the string is inherited.
    EXPECT_EQ(d.FindAnimation("idle")->events.events[0].intValue, 2);         // the key's own value
    EXPECT_EQ(d.FindAnimation("idle")->events.events[0].stringValue, "left"); // the event's default
}

TEST(SkeletonJson, ScaleMultipliesLengthsPositionsAndTranslateKeys) {
    FixtureRig rig = LoadFixture();
    // The atlas is reused as it is, since scale applies to the skeleton's data. The torso's length
    // of 30 in the full-size rig becomes 15 here.
    auto half = SkeletonJson::Load(FixturePath("rig.json"), {rig.atlas}, {.scale = 0.5f});
    ASSERT_TRUE(half);
    const BoneData& hip = half->bones[size_t(half->FindBone("hip"))];
    EXPECT_FLOAT_EQ(hip.y, 20);
    EXPECT_FLOAT_EQ(half->bones[size_t(half->FindBone("torso"))].length, 15);
    const auto* pant = half->defaultSkin->Find(half->FindSlot("pant"), "pant0");
    EXPECT_FLOAT_EQ(static_cast<const RegionAttachment*>(pant->get())->width, 20);
    // Evaluate writes one float per channel, so a translate timeline needs room for x and y; a
    // smaller buffer would be overrun.
    float v[2];
    for (const CurveTimeline& t : half->FindAnimation("idle")->curves)
        if (t.kind == TimelineKind::Translate) {
            ASSERT_TRUE(t.frames.Evaluate(0.5f, v));
            EXPECT_FLOAT_EQ(v[1], 1.0f); // 2 units at scale 0.5
        }
}

TEST(SkeletonJson, BezierCurvesFollowTheirControlPoints) {
    // The curve holds two control points as absolute time and value: (0.5, 0) and (0.5, 100).
    // Halfway along the Bezier, time is 0.375 * 0.5 + 0.375 * 0.5 + 0.125 * 1 = 0.5 and value is
    // 0.375 * 100 + 0.125 * 100 = 50.
    const char* text = R"({"bones":[{"name":"root"}],"animations":{"a":{"bones":{"root":{"rotate":[
        {"time":0,"value":0,"curve":[0.5,0,0.5,100]},{"time":1,"value":100}],
        "translatex":[{"time":0,"value":0,"curve":"stepped"},{"time":1,"value":10}]}}}}})";
    auto data = SkeletonJson::Parse(text, {});
    ASSERT_TRUE(data);
    const Animation& a = *data->FindAnimation("a");
    float v = 0;
    // The rotate timeline comes first in curves and translatex second. Each has a single channel,
    // so one float is enough.
    ASSERT_TRUE(a.curves[0].frames.Evaluate(0.5f, &v));
    EXPECT_NEAR(v, 50.0f, 0.5f); // symmetric ease: half way in time is half way in value
    ASSERT_TRUE(a.curves[0].frames.Evaluate(0.25f, &v));
    // At time 0.25 the curve's parameter is about 0.2, which gives a value near 10.6.
    EXPECT_LT(v, 15.0f); // eased: slow at the start (linear would be 25)
    ASSERT_TRUE(a.curves[1].frames.Evaluate(0.99f, &v));
    EXPECT_FLOAT_EQ(v, 0.0f); // stepped holds until the next key
    // At exactly the second key's time the new value already applies, so a step holds up to its
    // end but not including it.
    ASSERT_TRUE(a.curves[1].frames.Evaluate(1.0f, &v));
    EXPECT_FLOAT_EQ(v, 10.0f);
}

TEST(SkeletonJson, DamagedOrHostileFilesGiveAClearError) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The table below keeps a pointer into this string, so it must outlive the cases.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // Each document is valid up to one fault, and the reason is a fragment of the message. A
    // weighted vertex is a bone count followed by bone, x, y and weight for each bone: "1,0,0,0,1"
    // is one bone, index 0, at the origin with weight 1. So a count of 1000000 is out of range,
    // and "1,0,1,0" ends before its weight. The clip's vertexCount of 1000000000 must likewise be
    // refused by range, although its vertices array is empty.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[]", "must be an object"},
        {deep.c_str(), "nested deeper"},
        {R"({"bones":[{"parent":"x"}]})", "bones[0].name: missing"},
        {R"({"bones":[{"name":"a","parent":"b"},{"name":"b"}]})", "unknown bone 'b'"},
        {R"({"bones":[{"name":"a"},{"name":"a"}]})", "used twice"},
        {R"({"bones":[{"name":"a","x":"far"}]})", "bones[0].x: must be a number"},
        {R"({"bones":[{"name":"a","inherit":"sideways"}]})", "unknown mode"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"zz"}]})", "unknown bone 'zz'"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a","color":"red"}]})", "must be a colour"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a","blend":"burn"}]})", "unknown blend"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
            "attachments":{"nope":{"x":{}}}}]})",
         "unknown slot 'nope'"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
            "attachments":{"s":{"x":{"type":"sprite"}}}}]})",
         "unknown attachment type"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
            "attachments":{"s":{"m":{"type":"mesh","uvs":[0,0,1,0,1,1],"triangles":[0,1,7],
            "vertices":[0,0,1,0,1,1]}}}}]})",
         "out of range"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
            "attachments":{"s":{"m":{"type":"mesh","uvs":[0,0,1,0,1,1],"triangles":[0,1,2],
            "vertices":[1,0,0,0,1, 1,0,1,0,1, 1000000,0,1,1,1]}}}}]})",
         "out of range"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
            "attachments":{"s":{"m":{"type":"mesh","uvs":[0,0,1,0,1,1],"triangles":[0,1,2],
            "vertices":[1,0,0,0,1, 1,0,1,0]}}}}]})",
         "ends"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
            "attachments":{"s":{"c":{"type":"clipping","vertexCount":1000000000,"vertices":[]}}}}]})",
         "out of range"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
            "attachments":{"s":{"c":{"type":"clipping","vertexCount":3,"end":"q","vertices":[0,0,1,0,1,1]}}}}]})",
         "unknown slot 'q'"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
            "attachments":{"s":{"l":{"type":"linkedmesh","parent":"ghost"}}}}]})",
         "no mesh 'ghost'"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
            "attachments":{"s":{"r":{}}}}]})",
         "is in no atlas"},
        {R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"b":{"rotate":[]}}}}})", "unknown bone 'b'"},
        {R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"spin":[]}}}}})", "unknown bone timeline"},
        {R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"rotate":{}}}}}})", "must be an array"},
        {R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"rotate":[{"time":1},{"time":0}]}}}}})",
         "goes back in time"},
        {R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"translate":[{"time":0,"curve":[1,2]},
            {"time":1}]}}}}})",
         "needs 8 numbers"},
        {R"({"bones":[{"name":"a"}],"animations":{"x":{"events":[{"name":"boom"}]}}})", "unknown event 'boom'"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"animations":{"x":{"drawOrder":[
            {"offsets":[{"slot":"s","offset":5}]}]}}})",
         "offset: is out of range"},
        {R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"rotate":[{"time":1e999}]}}}}})", "not"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::string error;
        SkeletonJsonOptions options;
        // No atlas is passed, so any region lookup comes up empty. Insisting on regions is
        // switched on just for the case about them, so that the mesh cases are judged by their own
        // faults.
        options.requireRegions = std::string(c.reason) == "is in no atlas";
        EXPECT_FALSE(SkeletonJson::Parse(c.text, {}, options, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << "\n -> " << error;
        // One refusal, one log line: a fault must not be reported again on its way out.
        EXPECT_EQ(log.lines.size(), 1u) << c.text;
    }
    // Limits: too many bones, and a file larger than allowed.
    std::string many = R"({"bones":[)";
    // Builds a valid document with bones b0 to b19, so that only the limits can make it fail. The
    // comma goes before every bone but the first.
    for (int i = 0; i < 20; ++i)
        many += std::string(i ? "," : "") + R"({"name":"b)" + std::to_string(i) + R"("})";
    many += "]}";
    // Holds the log sink for the remaining refusals, so their expected errors stay out of the
    // normal log.
    LogCapture log;
    std::string error;
    EXPECT_FALSE(SkeletonJson::Parse(many, {}, {.maxBones = 10}, &error));
    EXPECT_NE(error.find("more than 10 bones"), std::string::npos);
    // The text is far longer than 16 bytes, so the size limit refuses it even though the bone
    // limit is back at its default.
    EXPECT_FALSE(SkeletonJson::Parse(many, {}, {.maxFileBytes = 16}, &error));
    EXPECT_FALSE(SkeletonJson::Load(FixturePath("missing.json"), {}, {}, &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

} // namespace
} // namespace eng::testing
