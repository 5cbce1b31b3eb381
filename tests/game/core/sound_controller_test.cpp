// The sound controller on the real audio module (SDL's dummy driver plays in real time, so the checks use
// clips far longer than the test takes: the walk-in 5 s, the cheer 2 s, tunes of 10 s and more).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "game/core/sound_controller.h"
#include "tests/game/game_fixture.h"

namespace game {
namespace {

// Gives each test a running engine with one scene that holds nothing but a new sound controller,
// stored in sounds. The short accessors reach its three audio sources and its table, so the tests
// can compare what a source plays with the row it should have come from. The engine must be up
// before the scene is loaded, and the scene before the controller's object is created.
class SoundControllerTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(eng::AudioSystem::available()) << "the dummy audio driver should open";
        eng::SceneManager::Register("Sounds", [](eng::Scene&) {}); // an empty scene for the controller
        eng::SceneManager::LoadSceneNow("Sounds");
        sounds = CreateSoundController(eng::GameObject::Create("SoundController"));
        ASSERT_NE(sounds, nullptr);
        // One engine step lets the new controller go through its first frame before a test uses
        // it.
        Frames(1);
    }

    eng::AudioSource& effects() { return *sounds->effectAudioSource; }
    eng::AudioSource& music() { return *sounds->musicAudioSource; }
    eng::AudioSource& minigame() { return *sounds->minigameBGAudioSource; }
    // Returns a reference into the controller's own table, so it must not be kept across
    // SetSoundTable. The type has to be in the table, because at() does not add a missing row.
    const ItemSound& Row(TypeSound type) { return sounds->dicSound.at(type); }

    SoundController* sounds = nullptr;
};

// The sound types run from 1 to 28 without a gap, and each clip carries the name of its type. With
// the size check, this shows that the table holds these 28 rows and no others.
TEST_F(SoundControllerTest, BuiltInTableNamesEverySoundWithItsClip) {
    EXPECT_EQ(SoundController::instance, sounds);
    ASSERT_EQ(sounds->dicSound.size(), 28u);
    for (int value = 1; value <= 28; ++value) {
        const TypeSound type = TypeSound(value);
        ASSERT_TRUE(sounds->dicSound.contains(type)) << TypeSoundName(type);
        EXPECT_NE(Row(type).clip, nullptr) << TypeSoundName(type);
        EXPECT_EQ(Row(type).clip->name(), TypeSoundName(type));
    }
    EXPECT_TRUE(Row(TypeSound::background_2).loop);
    EXPECT_FALSE(Row(TypeSound::chalk).loop);
    EXPECT_NE(sounds->congratSound, nullptr);
}

TEST_F(SoundControllerTest, RepeatedEffectRestartsOnlyWhenItIsNotAContinuousToolSound) {
    // Each PlaySound of a one-shot takes a mixing channel of its own; a continuous tool sound asked for
    // again while it plays takes none.
    struct Case {
        // The sounds are started in this order with no frame between them, and channels is the
        // number expected to be playing afterwards.
        std::vector<TypeSound> plays;
        int channels;
    };
    // Only the most recent effect is remembered. In chalk, win, chalk the second chalk is compared
    // with win, so it takes a third channel, while three chalks in a row stay at one.
    const std::vector<Case> cases = {
        {{TypeSound::chalk, TypeSound::chalk, TypeSound::chalk}, 1},
        {{TypeSound::scissors, TypeSound::scissors}, 1},
        {{TypeSound::sewing_machine, TypeSound::sewing_machine}, 1},
        {{TypeSound::iron, TypeSound::iron}, 1},
        {{TypeSound::win, TypeSound::win}, 2},                     // overlapping one-shots
        {{TypeSound::chalk, TypeSound::win, TypeSound::chalk}, 3}, // not the last effect: starts again
        {{TypeSound::chalk, TypeSound::scissors}, 2},
    };
    for (const Case& c : cases) {
        std::string label;
        for (TypeSound t : c.plays)
            label += std::string(TypeSoundName(t)) + " ";
        effects().SetEnabled(false); // stops every sound of the source
        effects().SetEnabled(true);
        // Forgets the last effect of the case before, so that the first sound of each case is not
        // judged against it.
        sounds->typeSoundEffect = TypeSound::none;
        // The count covers the whole audio system, not just the effect source, so it has to start
        // at zero for the totals below to mean anything.
        ASSERT_EQ(eng::AudioSystem::playingChannelCount(), 0) << label;
        for (TypeSound t : c.plays)
            sounds->PlaySound(t);
        EXPECT_EQ(eng::AudioSystem::playingChannelCount(), c.channels) << label;
        // The last requested type is remembered even when the request started nothing new, as with
        // the repeated chalk.
        EXPECT_EQ(sounds->typeSoundEffect, c.plays.back()) << label;
    }
}

// The walk is played as the clip of the source itself, which can be stopped alone, while other
// effects are one-shots laid over it. Starting the next effect must end the walk.
TEST_F(SoundControllerTest, WalkingSoundIsStoppableAndTheNextEffectCutsIt) {
    sounds->PlaySound(TypeSound::character_go);
    EXPECT_EQ(effects().clip(), Row(TypeSound::character_go).clip);
    EXPECT_NE(effects().channel(), -1) << "the walk plays as the source's own clip";
    EXPECT_FLOAT_EQ(effects().volume(), Row(TypeSound::character_go).volumn);

    sounds->PlaySound(TypeSound::select_true);
    // channel() tells only about the source's own clip, so it is -1 although a one-shot is
    // sounding. isPlaying() counts the one-shots too, which is why the next check still holds.
    EXPECT_EQ(effects().channel(), -1) << "the walk was cut";
    EXPECT_TRUE(effects().isPlaying()) << "the one-shot plays";
    EXPECT_EQ(sounds->typeSoundEffect, TypeSound::select_true);
}

// Asking for the tune that is already playing must leave it alone, so that it does not jump back
// to its beginning when a scene asks for it again.
TEST_F(SoundControllerTest, SameMusicKeepsPlayingOtherMusicReplacesIt) {
    sounds->PlaySoundBG(TypeSound::background_2);
    ASSERT_TRUE(music().isPlaying());
    const int channel = music().channel();
    // A restart would set the table's volume again; a tune left alone keeps what it has.
    music().SetVolume(0.2f);
    sounds->PlaySoundBG(TypeSound::background_2);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().channel(), channel);
    EXPECT_FLOAT_EQ(music().volume(), 0.2f);

    // A different tune takes over the clip and is given its own row's volume, which also replaces
    // the 0.2 set above.
    sounds->PlaySoundBG(TypeSound::background_1);
    EXPECT_EQ(music().clip(), Row(TypeSound::background_1).clip);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(music().loop());
    EXPECT_FLOAT_EQ(music().volume(), Row(TypeSound::background_1).volumn);
    EXPECT_EQ(sounds->typeSoundBg, TypeSound::background_1);
}

// Scene and mini-game music have a source each. Starting the mini-game tune silences the scene's
// source, and ReplaySoundBG turns this round without being told which tune to bring back.
TEST_F(SoundControllerTest, MiniGameMusicReplacesTheSceneMusicUntilReplay) {
    sounds->PlaySoundBG(TypeSound::background_1);
    sounds->PlaySoundBGMinigame(TypeSound::background_duaxe);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(minigame().isPlaying());
    EXPECT_EQ(minigame().clip(), Row(TypeSound::background_duaxe).clip);

    sounds->ReplaySoundBG();
    EXPECT_FALSE(minigame().isPlaying());
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().clip(), Row(TypeSound::background_1).clip) << "the scene's own tune comes back";

    sounds->StopSoundBG();
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(SoundControllerTest, SwitchingOffSilencesButKeepsTracking) {
    struct Case {
        const char* name;
        std::function<void(SoundController&)> set;
        bool effectsOn, musicOn;
    };
    // The rows build on one another, since they run in order on the same controller. "music off"
    // expects the effects on only because the row before switched them on again.
    const std::vector<Case> cases = {
        {"effects off", [](SoundController& s) { s.SetSoundOff(); }, false, true},
        {"effects on", [](SoundController& s) { s.SetSoundOn(); }, true, true},
        {"music off", [](SoundController& s) { s.SetMusicOff(); }, true, false},
        {"music on", [](SoundController& s) { s.SetMusicOn(); }, true, true},
    };
    for (const Case& c : cases) {
        c.set(*sounds);
        EXPECT_EQ(sounds->isTurnOnEffect, c.effectsOn) << c.name;
        EXPECT_EQ(sounds->isTurnOnBGMusic, c.musicOn) << c.name;
        EXPECT_EQ(effects().mute(), !c.effectsOn) << c.name;
        EXPECT_EQ(music().mute(), !c.musicOn) << c.name;
        // The music switch governs two sources, the scene's and the mini-game's, while the effect
        // switch governs only the effect source.
        EXPECT_EQ(minigame().mute(), !c.musicOn) << c.name;
    }

    // Silent sounds are still started and remembered, so a continuous sound is not stacked either.
    sounds->SetSoundOff();
    // Off means muted, not stopped: the sound is started and becomes the remembered effect, and
    // the source plays it without being heard.
    sounds->PlaySound(TypeSound::win);
    EXPECT_EQ(sounds->typeSoundEffect, TypeSound::win);
    EXPECT_TRUE(effects().isPlaying());
    EXPECT_TRUE(effects().mute());
    sounds->SetMusicOff();
    sounds->PlaySoundBGMinigame(TypeSound::background_minigame_2);
    EXPECT_TRUE(minigame().isPlaying());
    EXPECT_TRUE(minigame().mute());

    // A clip handed in directly is not played at all while effects are off.
    sounds->PlaySoundEffect(sounds->congratSound);
    EXPECT_NE(effects().clip(), sounds->congratSound);
    sounds->SetSoundOn();
    sounds->PlaySoundEffect(sounds->congratSound);
    EXPECT_EQ(effects().clip(), sounds->congratSound);
    EXPECT_FALSE(effects().mute());
}

TEST_F(SoundControllerTest, CongratulationPlaysOnTheEffectSource) {
    sounds->PlayCongratSoundEffect();
    EXPECT_EQ(effects().clip(), sounds->congratSound);
    EXPECT_NE(effects().channel(), -1);
}

// A type without a row is passed over quietly: no channel, no log line, and no change to the
// remembered effect.
TEST_F(SoundControllerTest, MissingSoundPlaysNothingAndSaysNothing) {
    // The rows are copied out before SetSoundTable replaces the table they come from. None of the
    // four sounds asked for below is among the two that remain.
    std::vector<ItemSound> table = {Row(TypeSound::background_1), Row(TypeSound::chalk)};
    sounds->SetSoundTable(table);
    std::vector<std::string> lines;
    eng::Log::SetSink([&](eng::LogLevel, const std::string& line) { lines.push_back(line); });
    sounds->PlaySound(TypeSound::button);
    sounds->PlaySound(TypeSound::none);
    sounds->PlaySoundBG(TypeSound::background_2);
    sounds->PlaySoundBGMinigame(TypeSound::win);
    // The sink refers to the local lines, so it has to be removed before the test ends. Later log
    // calls would otherwise write into a vector that is gone.
    eng::Log::SetSink(nullptr);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_EQ(eng::AudioSystem::playingChannelCount(), 0);
    EXPECT_EQ(sounds->typeSoundEffect, TypeSound::none);
    EXPECT_EQ(music().clip(), nullptr);
}

// A table of the wrong shape is refused as a whole, but inside a proper list a bad row costs only
// itself.
TEST_F(SoundControllerTest, DamagedTablesAreRefusedOrSkippedRowByRow) {
    std::vector<std::string> lines;
    eng::Log::SetSink([&](eng::LogLevel, const std::string& line) { lines.push_back(line); });
    for (const char* text : {"[]", "{}", R"({"listSounds": 3})", "null"})
        EXPECT_FALSE(ParseSoundTable(nlohmann::json::parse(text)).has_value()) << text;
    // Of the six rows two remain, button and lose. The others fail on an unknown type, a clip that
    // is no string, a volume that is no number, and an entry that is no object.
    auto table = ParseSoundTable(nlohmann::json::parse(R"({"listSounds": [
        {"type": "button", "clip": "Sounds/button", "volumn": 0.8, "loop": false},
        {"type": "no_such_sound", "clip": "Sounds/button"},
        {"type": "win", "clip": 7},
        {"type": "chalk", "clip": "Sounds/chalk", "volumn": "loud"},
        {"type": "lose", "clip": "Sounds/../../../etc/passwd"},
        "not an object"
    ]})"));
    eng::Log::SetSink(nullptr);
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->listSounds.size(), 2u);
    EXPECT_EQ(table->listSounds[0].type, TypeSound::button);
    EXPECT_NE(table->listSounds[0].clip, nullptr);
    EXPECT_FLOAT_EQ(table->listSounds[0].volumn, 0.8f);
    // A path that cannot be loaded does not drop the row: lose keeps its place in the list with a
    // null clip.
    EXPECT_EQ(table->listSounds[1].type, TypeSound::lose);
    EXPECT_EQ(table->listSounds[1].clip, nullptr) << "a path out of the resources loads nothing";
    // Four refused tables and four skipped rows make 8. The check is a lower limit, so a further
    // line about the path of lose is allowed.
    EXPECT_GE(lines.size(), 8u) << "one line per refused table and skipped row";
}

TEST_F(SoundControllerTest, ALaterControllerGivesWayToTheFirst) {
    eng::GameObject* second = eng::GameObject::Create("SoundController2");
    EXPECT_EQ(CreateSoundController(second), nullptr);
    // The frame lets the removal of the second object finish, after which it can no longer be
    // found by name. The pointer second must not be used from here on.
    Frames(1);
    EXPECT_EQ(SoundController::instance, sounds);
    EXPECT_EQ(eng::GameObject::Find("SoundController2"), nullptr);
}

} // namespace
} // namespace game
