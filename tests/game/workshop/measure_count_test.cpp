// The scale's and the gauge's counts as the player sees them, and the notebook's questions.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "tests/game/workshop/measure_fixture.h"

namespace game::testing {
namespace {

using MeasureCountTest = MeasureTest;

/// What a display showed, with the time each value appeared, until the question came.
struct Counted {
    std::vector<std::string> values;
    // Runs parallel to values: times[i] is when values[i] was first seen, so both grow together.
    std::vector<float> times;
    // Stays -1 when the watch runs out of time before a question, which ExpectCount reports as a
    // failure.
    float askedAt = -1;
};

// Reads the display once a frame through RunUntil, which tests before it steps, so the frame the
// caller stopped on is read too. Only changes are kept: "0", "0", "16", "16", "17" gives 16 and 17
// with the time of each.
Counted WatchCount(MeasureTest& test, const std::string& display, float seconds) {
    Counted c;
    std::string last = "0"; // what a display shows before it counts
    test.RunUntil(
        [&] {
            const std::string now = MeasureTest::TextOf(display);
            if (now != last) {
                c.values.push_back(now);
                c.times.push_back(eng::Time::time);
                last = now;
            }
            // Tested after the display is read, so a value that first appears in the frame of the
            // question is still recorded.
            if (MeasureTest::Asking() && c.askedAt < 0) c.askedAt = eng::Time::time;
            return c.askedAt >= 0;
        },
        seconds);
    return c;
}

/// The display shows start + 1 .. target, one step apart, and the question comes one step after the last.
void ExpectCount(const Counted& c, int start, int target, float step) {
    // From 15 to 17 this is {"16", "17"}. A display that showed its start value, skipped a number
    // or ran past the target would make the lists differ.
    std::vector<std::string> expected;
    for (int v = start + 1; v <= target; ++v)
        expected.push_back(std::to_string(v));
    EXPECT_EQ(c.values, expected);
    ASSERT_EQ(c.times.size(), expected.size());
    ASSERT_GE(c.askedAt, 0) << "no question";
    // The question's time joins the list so that the wait after the last value is checked like the
    // waits between values.
    std::vector<float> moments = c.times;
    moments.push_back(c.askedAt);
    // Starts at 1 because only gaps are compared; the delay before the first value is left open.
    // Changes are seen only on frames, so a gap may be off by one frame, and the extra 1% absorbs
    // float rounding.
    for (size_t i = 1; i < moments.size(); ++i)
        EXPECT_NEAR(moments[i] - moments[i - 1], step, MeasureTest::kFrame * 1.01f) << "step " << i;
}

TEST_F(MeasureCountTest, DisplaysCountUpOneAStepThenTheNotebookAsks) {
    // Weight step = 5 s ("lencan/docannang") / (weight - 15) - 0.5, at least 0.1; height step = 3 s
    // ("lencan/idle_chieucao") / (height - 100), at least 0.1.
    struct Case {
        CharacterType type;
        int weight;
        float weightStep;
        int height;
        float heightStep;
    };
    // By the formulas, 17 kg gives 5 / 2 - 0.5 = 2 s, and 20 kg gives 5 / 5 - 0.5 = 0.5 s. 25 kg
    // gives 5 / 10 - 0.5 = 0, so the floor of 0.1 s applies. 112 cm gives 3 / 12 = 0.25 s.
    const Case cases[] = {
        {CharacterType::babyGirl, 17, 2.0f, 112, 0.25f},
        {CharacterType::babyBoy, 25, 0.1f, 121, 3.0f / 21},
        {CharacterType::babyGirl, 20, 0.5f, 118, 3.0f / 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "weight " << c.weight << ", height " << c.height);
        StartRun(c.type);
        // Taken after StartRun, whose start scene provides the state. The whole array is filled so
        // the look index doesn't matter, and this is done before the measuring scene loads.
        GameDataState* state = GameDataState::instance;
        const bool boy = c.type == CharacterType::babyBoy;
        (boy ? state->CharacterWeightArray_Boy : state->CharacterWeightArray_Girl).fill(c.weight);
        (boy ? state->CharacterHeightArray_Boy : state->CharacterHeightArray_Girl).fill(c.height);
        EnterMeasure();

        // The notebook is up before anything is asked. RunUntil returns without another step, so
        // WatchCount starts on this very frame and misses no value.
        ASSERT_TRUE(RunUntil([] { return Shows("NoteBook"); }, kWalkIn + 0.2f));
        EXPECT_FALSE(Asking());
        EXPECT_TRUE(Shows("LightWeight"));
        const Counted weight = WatchCount(*this, "WeightText", 15);
        ExpectCount(weight, MeasureSceneScript::kWeightStart, c.weight, c.weightStep);
        EXPECT_TRUE(Shows("WeightMarker"));
        EXPECT_FALSE(Shows("HeightMarker"));
        EXPECT_EQ(TextOf("WeightValue"), "");

        // Answering directly, without a tap, moves the scene on: the weight is written in its row,
        // its light goes out and the height count can follow. Nothing drags the gauge here, so
        // that count has to start without the player.
        Book()->SelectAnswer(Book()->true_Answer);
        EXPECT_EQ(TextOf("WeightValue"), std::to_string(c.weight) + "Kg");
        EXPECT_FALSE(Asking());
        EXPECT_FALSE(Shows("LightWeight"));
        const Counted height = WatchCount(*this, "HeightText", 12);
        ExpectCount(height, MeasureSceneScript::kHeightStart, c.height, c.heightStep);
        EXPECT_TRUE(Shows("HeightMarker"));
        EXPECT_TRUE(Shows("LightHeight"));
    }
}

// Asks the same question under 300 seeds, gathering the wrong answers and the right button's
// position, to show that the random choice keeps its limits and also reaches all of them.
TEST_F(MeasureCountTest, OtherAnswersAreNearDistinctAndTheSameForTheSameSeed) {
    StartRun();
    EnterMeasure();
    MeasureNoteBook* book = Book();
    struct Case {
        AnswerType type;
        int answer;
        int lowest, highest; // answer - spread .. answer + spread - 1
    };
    // The weight spread is 6: 17 - 6 = 11 up to 17 + 6 - 1 = 22. The height spread is 20: 92 up to
    // 131.
    const Case cases[] = {{AnswerType::weight, 17, 11, 22}, {AnswerType::height, 112, 92, 131}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Wrong answers only; the right one is skipped before the insert.
        std::set<int> seen;
        std::map<int, int> rightAt;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            // Seeded for each question, so a result depends on its seed alone and not on the draws
            // of earlier rounds.
            eng::Random::Seed(seed);
            book->SetQuestion(c.type, c.answer);
            // A copy, because the second SetQuestion below fills array_Answer again and is
            // compared with this.
            const auto values = book->array_Answer;
            ++rightAt[book->true_Answer];
            for (int i = 0; i < MeasureNoteBook::kAnswerCount; ++i) {
                EXPECT_EQ(TextOf("Answer" + std::to_string(i)), std::to_string(values[i]));
                if (i == book->true_Answer) {
                    EXPECT_EQ(values[i], c.answer);
                    continue;
                }
                EXPECT_NE(values[i], c.answer) << "seed " << seed;
                EXPECT_GE(values[i], c.lowest);
                EXPECT_LE(values[i], c.highest);
                seen.insert(values[i]);
            }
            // Catches two wrong answers that equal each other, which the comparison with the right
            // one can't see.
            EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), values.size()) << "seed " << seed;
            // The same seed asks the same question.
            eng::Random::Seed(seed);
            book->SetQuestion(c.type, c.answer);
            EXPECT_EQ(book->array_Answer, values);
        }
        // Every value of the range but the answer comes up, and the right one sits on every button.
        EXPECT_EQ(int(seen.size()), c.highest - c.lowest);
        // For the weight, 11 values must have been seen, the 12 from 11 to 22 less the answer 17.
        // The two ends are named so that a range one short shows which side is missing.
        EXPECT_EQ(*seen.begin(), c.lowest);
        EXPECT_EQ(*seen.rbegin(), c.highest);
        EXPECT_EQ(rightAt.size(), 3u);
    }
}

} // namespace
} // namespace game::testing
