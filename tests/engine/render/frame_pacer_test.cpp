// Frame pacing: however many frames are submitted, at most two stay unfinished, and every frame the pacer
// lets go really is finished on the GPU.
#include "engine/render/frame_pacer.h"

#include "engine/render/gl_state.h"
#include "tests/engine/render/gl_test_context.h"

namespace eng {
namespace {

using testing::GlTest;

class FramePacerTest : public GlTest {
protected:
    /// A frame with real fill work: a full-target clear and a few large quads.
    void DrawFrame(RenderTarget& target, int frame) {
        BeginPixelPass(target, Color::FromBytes(uint8_t(frame), 20, 30, 255));
        for (int i = 0; i < 8; ++i)
            batcher->SubmitQuad({}, Affine2{}, {0, 0, float(target.width()), float(target.height())}, {0, 0, 1, 1},
                                {uint8_t(frame), uint8_t(i * 30), 50, 128});
        batcher->EndPass();
    }
};

TEST_F(FramePacerTest, KeepsAtMostTwoFramesInFlight) {
    auto target = RenderTarget::Create(512, 512, false);
    ASSERT_TRUE(target);
    FramePacer pacer;
    for (int frame = 0; frame < 30; ++frame) {
        DrawFrame(*target, frame);
        pacer.End();
        EXPECT_LE(pacer.pending(), FramePacer::kFramesInFlight) << "frame " << frame;
    }
    EXPECT_EQ(pacer.pending(), FramePacer::kFramesInFlight);
    pacer.Reset();
    EXPECT_EQ(pacer.pending(), 0);
    EXPECT_TRUE(gl::CheckError("frame pacer"));
}

TEST_F(FramePacerTest, AFrameLetGoIsFinishedOnTheGpu) {
    auto target = RenderTarget::Create(256, 256, false);
    ASSERT_TRUE(target);
    FramePacer pacer;
    for (int frame = 0; frame < 3; ++frame) {
        DrawFrame(*target, frame);
        pacer.End();
    }
    // A probe fence sits between two frames; once the pacer has waited on the frame after it, it is signalled.
    GLsync probe = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    for (int i = 0; i < FramePacer::kFramesInFlight + 1; ++i)
        pacer.End(); // the fence after the probe is the oldest one waited on by the last End
    GLint status = 0;
    glGetSynciv(probe, GL_SYNC_STATUS, 1, nullptr, &status);
    EXPECT_EQ(status, GL_SIGNALED) << "two frames after a fence, the pacer has waited for it";
    glDeleteSync(probe);
}

} // namespace
} // namespace eng
