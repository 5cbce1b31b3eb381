// The tailor shop as the player meets it: the customer walking in and asking, the bubble leading on, floor
// taps walking the child around the furniture, drags within their limits, the keepers' taps, the draw order
// by height, the camera rule, and the start-over sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/base/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/preference_store.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_image.h"
#include "game/character/char_scripts.h"
#include "game/core/game_manager.h"
#include "game/shop/grid.h"
#include "game/shop/shop_obstacles.h"
#include "game/shop/shop_scene_camera.h"
#include "tests/game/shop/shop_fixture.h"

namespace game::testing {
namespace {

using eng::Vec2;

// The expected draws for a boy. The request test compares this whole set with what was drawn, so a
// kind added to or dropped from the game's boy requests has to change here too.
const std::set<ResourceItemType> kBoyKinds = {ResourceItemType::Boy_Shirt, ResourceItemType::Boy_Trouser,
                                              ResourceItemType::Boy_Suit};
// The girl's counterpart. The start-over test also reads it directly, because its customer is a
// girl throughout.
const std::set<ResourceItemType> kGirlKinds = {ResourceItemType::Girl_Dress, ResourceItemType::Girl_Trouser,
                                               ResourceItemType::Girl_Shirt, ResourceItemType::Girl_Skirt};

// Picks the set of garments a customer may ask for. Any kind other than babyBoy gets the girl's
// set, so a third character type would need its own branch.
const std::set<ResourceItemType>& KindsOf(CharacterType kind) {
    return kind == CharacterType::babyBoy ? kBoyKinds : kGirlKinds;
}

/// Whether the segment a-b passes through the inside of the box (sampled finely).
bool Crosses(Vec2 a, Vec2 b, const eng::Rect& box) {
    // Both ends are included, so 201 points are tested. A crossing shorter than one two-hundredth
    // of the segment can slip between two samples.
    for (int i = 0; i <= 200; ++i) {
        const Vec2 p = Vec2::LerpUnclamped(a, b, float(i) / 200);
        // The comparisons are strict, so a segment that only runs along an edge or touches a
        // corner does not count as crossing.
        if (box.xMin() < p.x && p.x < box.xMax() && box.yMin() < p.y && p.y < box.yMax()) return true;
    }
    return false;
}

// Follows one entrance per case, from outside the door to the shown request. Between them the
// cases cover three looks and both rooms; a look is counted from 0 while the skin names start at
// 1, so look 2 is "girl3".
TEST_F(ShopTest, TheCustomerWalksInAndAsksForAGarmentOfItsKind) {
    struct Case {
        CharacterType kind;
        int look;
        uint64_t seed;
        const char* skin;
        const char* room;
    } cases[] = {{CharacterType::babyGirl, 0, 3, "girl1", "Shop_Girl"},
                 {CharacterType::babyGirl, 2, 7, "girl3", "Shop_Girl"},
                 {CharacterType::babyBoy, 1, 11, "boy2", "Shop_Boy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        // Clears the garment type left by the case before, keeping the item index. Without this,
        // the second girl could pass the kind check below on the first girl's request.
        GameDataState::SelectGarment(ResourceItemType::None, GameDataState::currentSelectedClothesItemIndex);
        EnterShop(c.kind, c.look, c.seed);
        EXPECT_EQ(Skin(), c.skin);
        EXPECT_TRUE(eng::GameObject::Find(c.room));
        const Vec2 outside = script->layout->door.outside;
        // The bound is one-sided: any place to the left of half a unit past the outside point
        // passes.
        EXPECT_LT(ChildAt().x, outside.x + 0.5f) << "starts outside the door";
        // Six frames are a tenth of a second, enough for the walk to have begun but not for the
        // child to have arrived.
        Frames(6);
        EXPECT_TRUE(child->onWalk);
        EXPECT_EQ(child->currentAnim, Character::kWalkHappy);
        WaitUntilStanding(1);
        EXPECT_TRUE(Standing());
        EXPECT_LT(Vec2::Distance(ChildAt(), script->layout->customer.start), 0.75f) << "stops inside the door";
        // Has to be checked before any more time passes; the wait that follows is what brings the
        // bubble up.
        EXPECT_FALSE(BubbleShown()) << "the bubble waits a second";
        Script("wait 1");
        ASSERT_TRUE(BubbleShown());
        const ResourceItemType asked = GameDataState::currentSelectedClothesItemType;
        EXPECT_TRUE(KindsOf(c.kind).count(asked)) << int(asked);
        EXPECT_EQ(child->iconRequest->sprite,
                  (c.kind == CharacterType::babyBoy ? child->boyItemSpriteDict : child->girlItemSpriteDict)[asked]);
        // Two missing sprites would have compared equal in the check above, so this one demands
        // that there is a sprite at all.
        EXPECT_TRUE(child->iconRequest->sprite) << "the kind's icon shows";
    }
}

// Puts the child at four places and checks the bubble's offset and mirroring at each. The places
// combine two independent conditions, near the right wall and high up the floor, so each is tested
// alone and together.
TEST_F(ShopTest, TheBubbleFollowsTheChildAndMirrorsByTheRightWall) {
    EnterShop(CharacterType::babyGirl, 0);
    Script("wait 1.6");
    ASSERT_TRUE(BubbleShown());
    eng::Transform* bubble = Bubble()->transform();
    // The cases add these up: o[0] applies everywhere, o[1] is added near the right wall and o[2]
    // when the child stands high. At {7.2, 0.6} both hold, so the expected offset is the sum of
    // all three.
    const auto& o = script->layout->bubble.offset;
    struct Case {
        Vec2 child;
        eng::Vec3 offset;
        float scaleX;
    } cases[] = {{{0, -2}, o[0], 1},
                 {{7.5f, -2}, o[0] + o[1], -1},
                 {{-3, 0.8f}, o[0] + o[2], 1},
                 {{7.2f, 0.6f}, o[0] + o[1] + o[2], -1}};
    for (const Case& c : cases) {
        child->transform()->SetPosition({c.child.x, c.child.y, 0});
        // The child was moved directly, so the bubble is still at its old place until a frame has
        // run.
        Frames(1);
        EXPECT_NEAR(bubble->position().x, c.child.x + c.offset.x, 1e-4f) << c.child.x << "," << c.child.y;
        EXPECT_NEAR(bubble->position().y, c.child.y + c.offset.y, 1e-4f) << c.child.x << "," << c.child.y;
        EXPECT_EQ(bubble->localScale().x, c.scaleX);
        // The bubble's own x scale is -1 by the right wall. An overall scale of 1 there means the
        // icon cancels the mirroring, as -1 times -1 gives 1.
        EXPECT_EQ(child->iconRequest->transform()->lossyScale().x, 1) << "the icon reads the right way round";
    }
}

// Draws forty requests for each kind of child and compares the set of results with the expected
// one. Equality checks both directions: a foreign garment fails it, and so does a kind that never
// came up.
TEST_F(ShopTest, EveryRequestIsAGarmentKindOfTheChildsSex) {
    for (CharacterType kind : {CharacterType::babyGirl, CharacterType::babyBoy}) {
        SCOPED_TRACE(CharacterTypeName(kind));
        // The fixed seed makes the forty draws repeatable, so a kind missing from them is a real
        // change in the drawing and not bad luck.
        EnterShop(kind, 0, 21);
        std::set<ResourceItemType> seen;
        for (int i = 0; i < 40; ++i) {
            child->OnRequest();
            seen.insert(GameDataState::currentSelectedClothesItemType);
        }
        EXPECT_EQ(seen, KindsOf(kind)) << "every draw is one of the kinds, and each kind is drawn";
    }
}

TEST_F(ShopTest, TappingTheBubbleGoesOnToChooseAModelThroughTheLoadingScreen) {
    EnterShop(CharacterType::babyGirl, 0);
    Script("wait 1.6");
    ASSERT_TRUE(BubbleShown());
    // Kept from before the tap, to show afterwards that the press on the bubble was not also taken
    // as a tap on the floor behind it.
    const Vec2 target = TargetAt();
    Script("tap RequestBubble");
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(TargetAt(), target) << "the tap is not a floor tap";
    ASSERT_TRUE(GameManager::instance);
    EXPECT_TRUE(GameManager::instance->isLoading);
    EXPECT_TRUE(GameManager::instance->imgPanelLoading->gameObject()->activeInHierarchy()) << "the fade shows";
    // Checked right after the tap, while the shop is still loaded. The change of scene may only
    // follow once the fade has started.
    EXPECT_TRUE(eng::SceneManager::GetSceneByName(ShopSceneScript::kSceneName)) << "the fade comes first";
    Script("wait-scene ChooseModelScene 2");
}

// Taps a spot behind furniture in each room and follows the child frame by frame. It checks the
// target, the way taken and the place where the walk ends.
TEST_F(ShopTest, AFloorTapWalksTheChildThereAroundTheFurniture) {
    struct Case {
        CharacterType kind;
        Vec2 tap; ///< beyond a piece of furniture, seen from the door
    } cases[] = {{CharacterType::babyGirl, {7.0f, -3.0f}}, {CharacterType::babyBoy, {2.0f, -1.25f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CharacterTypeName(c.kind));
        EnterShop(c.kind, 0);
        WaitUntilStanding();
        const Vec2 from = ChildAt();
        TapAt(c.tap);
        EXPECT_LT(Vec2::Distance(TargetAt(), c.tap), 0.02f);
        const std::vector<eng::Rect>& boxes = c.kind == CharacterType::babyBoy ? script->box_Boy : script->box_Girl;
        // Guards the test itself: if the layout changed so that the straight way was free, the
        // walk would prove nothing about going around, and this fails instead of passing quietly.
        ASSERT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const eng::Rect& b) {
            return Crosses(from, c.tap, b);
        })) << "the straight way to the tap goes through furniture";
        // The turning points are the cells just past each turn, so a walk may clip a corner of furniture, by
        // less than half a cell; it never walks through it.
        const float clip = script->layout->grid.nodeRadius;
        // The child is still standing when the tap lands, so standing only ends the loop after
        // frame 20. The limit of 300 frames gives the walk five seconds.
        for (int i = 0; i < 300 && !(i > 20 && Standing()); ++i) {
            engine->Step();
            const Vec2 p = ChildAt();
            for (const eng::Rect& b : boxes)
                ASSERT_FALSE(b.xMin() + clip < p.x && p.x < b.xMax() - clip && b.yMin() + clip < p.y &&
                             p.y < b.yMax() - clip)
                    << "walked into furniture at " << p.x << "," << p.y;
        }
        // The loop also ends when its frames run out, so this tells an arrival from a walk that
        // never finished.
        EXPECT_TRUE(Standing());
        EXPECT_LT(Vec2::Distance(ChildAt(), c.tap), 1.0f) << "ends a cell from the tapped point";
        // Scripts tap the floor by name: at the middle of its picture (where the boy's tailor stands).
        if (c.kind == CharacterType::babyBoy) continue;
        // Only the girl's case gets here. The tap by name has to set the target to the centre of
        // the floor's sprite, within 0.05.
        Script("tap Floor");
        const eng::Rect floor = eng::GameObject::Find("Floor")->GetComponent<eng::SpriteRenderer>()->bounds();
        EXPECT_LT(Vec2::Distance(TargetAt(), floor.center()), 0.05f);
    }
}

// Enters the shop with the stored flag off and then on. The button follows the flag, and only the
// second case goes on to press it.
TEST_F(ShopTest, TheWardrobeShortcutShowsOnceTheWardrobeWasReached) {
    for (int reached : {0, 1}) {
        SCOPED_TRACE(reached);
        // Stored before the shop is entered, so that the scene is set up with the value of this
        // case.
        eng::Prefs::SetInt(GameDataState::HasReachWardRobeScene, reached);
        // Reset so that the true expected at the end can only come from the tap on the shortcut.
        GameDataState::instance->IsBackToModelScene = false;
        EnterShop(CharacterType::babyBoy, 2);
        Script("wait 0.5\nexpect-active GoToWardRobe " + std::string(reached ? "true" : "false"));
        if (!reached) continue;
        Script("tap GoToWardRobe\nwait-scene WardRobeScene 2");
        EXPECT_TRUE(GameDataState::instance->IsBackToModelScene);
    }
}

TEST_F(ShopTest, StandingTenSecondsTheChildWandersWithinTheScreen) {
    EnterShop(CharacterType::babyGirl, 0, 9);
    WaitUntilStanding();
    const Vec2 standing = TargetAt();
    // The two waits bracket the ten seconds: after 9.8 s the target must be untouched, and after
    // 10.1 s it must have moved.
    Script("wait 9.8");
    EXPECT_EQ(TargetAt(), standing);
    Script("wait 0.3");
    const Vec2 wander = TargetAt();
    EXPECT_NE(wander, standing);
    const Vec2 limit = child->limit;
    // The wander stays within four fifths of the screen on each axis. With limits of about 10.67
    // and 6, that is about 8.53 across and 4.8 up or down; the small addition only absorbs
    // rounding.
    EXPECT_LE(std::abs(wander.x), limit.x * 0.8f + 1e-3f);
    EXPECT_LE(std::abs(wander.y), limit.y * 0.8f + 1e-3f);
}

// Drags the child by its body against each border and into a piece of furniture. It checks where
// the feet end up while the press is still held, then that releasing gives the controls back.
TEST_F(ShopTest, DragsKeepFiguresOnTheFloorAndOutOfTheFurniture) {
    EnterShop(CharacterType::babyGirl, 0);
    WaitUntilStanding();
    const Vec2 limit = child->limit;
    // The child's collider width at its drawn scale, halved. At the right edge the side of the
    // collider meets the screen's edge, so the feet stop half a width short of it.
    const float halfWidth = child->box->size.x * script->layout->customer.scale / 2;
    const float soleTop = script->layout->floor.soleTop;
    // Any box would do here; the case below only needs its centre, which is surely inside.
    const eng::Rect table = script->box_Girl[0];
    struct Case {
        const char* what;
        std::vector<Vec2> moves; ///< from the child's feet
        // A value of -99 leaves that axis unchecked. On both axes it marks the furniture case,
        // which is compared with the first move instead of a fixed place.
        Vec2 expected;
    } cases[] = {
        {"to the right edge", {{2, 0}, {30, 0}}, {limit.x - halfWidth, -99}},
        {"down off the screen", {{0, -1}, {0, -30}}, {-99, -limit.y}},
        {"up the back wall", {{0.5f, 2.0f}, {0.5f, 30}}, {-99, soleTop}},
        {"onto furniture", {{0, 0}, {table.center().x - ChildAt().x, table.center().y - ChildAt().y}}, {-99, -99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The furniture move was worked out from the feet when the table of cases was built. It
        // stays right only because each case ends by putting the child back where it started.
        const Vec2 feet = ChildAt();
        // Every pointer position below carries this same offset, so the feet are asked to move by
        // exactly the listed amounts although the press is on the body.
        const Vec2 grip{0, 1.2f}; // a point on the child's body
        std::string text = "press " + At(Pixels(feet + grip)) + "\n";
        Vec2 before = feet;
        for (Vec2 m : c.moves)
            text += "move " + At(Pixels(feet + grip + m)) + "\n";
        // The text has no release, so the checks that follow see the drag still in progress.
        Script(text);
        EXPECT_FALSE(script->canDragCharacter) << "floor taps are off while dragging";
        if (c.expected.x != -99) {
            EXPECT_NEAR(ChildAt().x, c.expected.x, 1e-3f);
        }
        if (c.expected.y != -99) {
            EXPECT_NEAR(ChildAt().y, c.expected.y, 1e-3f);
        }
        if (c.expected.x == -99 && c.expected.y == -99) {
            // The first move is {0, 0}, so the last free point is where the feet began. The second
            // move jumps straight to the table's centre and must be refused.
            before = feet + c.moves[0];
            EXPECT_NEAR(ChildAt().x, before.x, 0.02f) << "stays at the last point outside the box";
            EXPECT_NEAR(ChildAt().y, before.y, 0.02f);
        }
        // The release happens at the last pointer position, which may lie far outside the screen.
        // The flags are read half a second later, not at once.
        Script("release " + At(Pixels(feet + grip + c.moves.back())) + "\nwait 0.5");
        EXPECT_TRUE(script->canDragCharacter);
        EXPECT_TRUE(script->canChangeTarget);
        WaitUntilStanding();
        // Back near the door for the next case.
        child->transform()->SetPosition({feet.x, feet.y, feet.y * 0.1f - 5});
        // The target has to go back together with the child, or the child would still have the
        // target of the previous case to walk to.
        script->target->SetPosition({feet.x, feet.y, 0});
        Script("wait 0.3");
    }
}

// Compares a press in place with the smallest of drags, then checks the return to an idle and the
// limits of a long drag. Both kinds of press must leave the floor target alone.
TEST_F(ShopTest, KeepersPlayATapAnimationOnlyWhenPressedWithoutMoving) {
    EnterShop(CharacterType::babyGirl, 0);
    WaitUntilStanding();
    Cashier* tailor = Keeper("Tailor");
    ASSERT_TRUE(tailor);
    // Takes the first keeper of the girl's layout to be the Tailor. Reordering the keepers there
    // would compare the wrong list of animations.
    const std::vector<std::string> taps = script->layout->girl.keepers[0].tapAnimations;
    // Any animation on the list counts, since a tap may play one or another of them.
    auto tapping = [&] { return std::find(taps.begin(), taps.end(), Playing(tailor->animation.get())) != taps.end(); };
    // A point 1.5 above the feet, so that the press lands on the figure. It is worked out once and
    // used again for the long drag; the nudge shifts the keeper too little to matter.
    const Vec2 body = tailor->transform()->position().xy() + Vec2{0, 1.5f};
    struct Case {
        Vec2 move;
        bool tap;
    } cases[] = {{{0, 0}, true}, {{0.02f, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap ? "tap" : "nudge");
        Script("wait 3"); // an idle between
        // Read again in each case, because the nudge is meant to leave the keeper at a slightly
        // different place.
        const Vec2 at = tailor->transform()->position().xy();
        const Vec2 target = TargetAt();
        if (c.tap)
            Script("tap Tailor"); // at its feet, as scripts tap it
        else
            DragAlong({body, body + c.move});
        EXPECT_EQ(tapping(), c.tap) << Playing(tailor->animation.get());
        // One check for both cases: after a tap the position must be exactly the same, and after
        // the nudge of 0.02 it must differ.
        EXPECT_EQ(tailor->transform()->position().xy() == at, c.tap);
        // The floor is not tapped by pressing a keeper, nor for 0.1 s after its release.
        EXPECT_EQ(TargetAt(), target);
        TapAt({3, -3});
        EXPECT_EQ(TargetAt(), target) << "ignored right after the keeper's release";
        // Takes the time since the release past the 0.1 s pause, so the same floor tap is now
        // accepted.
        Script("wait 0.15");
        TapAt({3, -3});
        EXPECT_LT(Vec2::Distance(TargetAt(), {3, -3}), 0.02f);
        // The accepted tap has sent the child walking; it should be at rest before the next case
        // reads its target.
        WaitUntilStanding();
    }
    // After a tap animation the keeper goes back to one of its idles by itself.
    const auto& idles = tailor->idleAnimations;
    // Called directly, without a pointer, so that the wait below starts together with the
    // animation.
    tailor->Click();
    const std::string tapped = Playing(tailor->animation.get());
    ASSERT_NE(std::find(taps.begin(), taps.end(), tapped), taps.end());
    // Waits for the length of the very animation that was chosen, plus 0.05 s, which is three
    // frames, for the change back to an idle.
    Script("wait " + std::to_string(tailor->animation->skeleton()->data().AnimationDuration(tapped) + 0.05f));
    EXPECT_NE(std::find(idles.begin(), idles.end(), Playing(tailor->animation.get())), idles.end());
    // A keeper dragged far goes no further than the screen's edge and the foot of the back wall.
    const float width = tailor->box->size.x * std::abs(tailor->transform()->lossyScale().x);
    DragAlong({body, body + Vec2{0.1f, 0.1f}, {30, 30}});
    // Only a tenth of the width is kept inside the edge, where the child keeps half of its width.
    EXPECT_NEAR(tailor->transform()->position().x, tailor->limit.x - 0.1f * width, 1e-3f);
    EXPECT_NEAR(tailor->transform()->position().y, script->layout->floor.soleTop, 1e-3f);
}

// Checks the sorting order at both sides of each height limit, for the child and a keeper alike,
// and then the order of two figures within one band.
TEST_F(ShopTest, FiguresDrawByTheHeightOfTheirFeet) {
    struct Band {
        // The pairs show to which band a limit belongs: for the boy's shop 0.71 gives order 1 and
        // 0.7 already gives 2, so the exact limit counts as the lower band. The order never falls
        // as the feet go down.
        float y;
        int order;
    };
    struct Case {
        CharacterType kind;
        std::vector<Band> bands;
    } cases[] = {
        {CharacterType::babyBoy,
         {{0.71f, 1}, {0.7f, 2}, {-0.99f, 2}, {-1.0f, 4}, {-2.55f, 7}, {-4.19f, 7}, {-4.2f, 11}, {-6, 11}}},
        {CharacterType::babyGirl,
         {{1.41f, 0}, {1.4f, 3}, {-1.59f, 3}, {-1.6f, 4}, {-2.6f, 10}, {-4.19f, 10}, {-4.2f, 12}, {-6, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CharacterTypeName(c.kind));
        EnterShop(c.kind, 0);
        Cashier* cashier = Keeper("Cashier");
        ASSERT_TRUE(cashier);
        for (const Band& b : c.bands) {
            child->transform()->SetPosition({0, b.y, 0});
            // Calling the update directly runs no frame, so nothing can move the figure away from
            // the height being tested.
            child->UpdateDrawOrder();
            EXPECT_EQ(child->skeletonAnim->sortingOrder, b.order) << "child at y " << b.y;
            cashier->transform()->SetPosition({3, b.y, 0});
            cashier->UpdateDrawOrder();
            EXPECT_EQ(cashier->animation->sortingOrder, b.order) << "keeper at y " << b.y;
        }
        // In one band, the lower figure draws in front (later in the hierarchy).
        child->transform()->SetPosition({0, -0.5f, 0});
        // Heights -0.5, -0.2 and -0.8 share one band in both shops, so the sorting orders are
        // equal and only the place in the hierarchy can decide. Moving just the cashier from above
        // the child to below it must swap them.
        cashier->transform()->SetPosition({0.5f, -0.2f, 0});
        Frames(1);
        EXPECT_GT(child->transform()->GetSiblingIndex(), cashier->transform()->GetSiblingIndex());
        cashier->transform()->SetPosition({0.5f, -0.8f, 0});
        Frames(1);
        EXPECT_LT(child->transform()->GetSiblingIndex(), cashier->transform()->GetSiblingIndex());
    }
}

// The rule keeps half the visible width at 6 * 1920 / 1080, about 10.67, by dividing it by the
// screen's aspect. At 2560x1080 that gives 4.5; at 1440x1080 it would give 8, which is cut to 7.
TEST_F(ShopTest, TheCameraKeepsTheShopsWidthUpToSizeSeven) {
    // Used without a scene or a camera, because the size depends only on the two numbers passed
    // in.
    ShopSceneCamera rule;
    struct Case {
        int w, h;
        float size;
    } cases[] = {{1920, 1080, 6}, {1280, 720, 6},  {2560, 1080, 4.5f}, {2400, 1080, 4.8f},
                 {1440, 1080, 7}, {2048, 1536, 7}, {1080, 1080, 7},    {2340, 1080, 6 * 1920.0f / 2340}};
    for (const Case& c : cases)
        EXPECT_NEAR(rule.SizeFor(c.w, c.h), c.size, 1e-4f) << c.w << "x" << c.h;

    EnterShop(CharacterType::babyGirl, 0);
    EXPECT_FLOAT_EQ(eng::Camera::main()->orthographicSize, 6);
    // Half the screen's height is the camera size, and half its width is that times the aspect,
    // here 6 * 1280 / 720. Drags and wandering use these same limits.
    EXPECT_NEAR(child->limit.x, 6 * 1280.0f / 720, 1e-3f);
    EXPECT_NEAR(child->limit.y, 6, 1e-3f);
}

// Runs the shop in a 2560x1080 window, to see the size rule applied by a real scene and not just
// computed.
class ShopOnAWideScreenTest : public ShopTest {
    void Configure(eng::EngineOptions& options) override {
        options.width = 2560;
        options.height = 1080;
    }
};

TEST_F(ShopOnAWideScreenTest, TheCameraShrinksToKeepTheWidth) {
    EnterShop(CharacterType::babyBoy, 0);
    EXPECT_FLOAT_EQ(eng::Camera::main()->orthographicSize, 4.5f);
    // Comes to the same 10.67 as on a 1280x720 screen. Only the visible height shrinks, from 6 to
    // 4.5 each way.
    EXPECT_NEAR(child->limit.x, 4.5f * 2560 / 1080, 1e-3f);
    EXPECT_NEAR(child->limit.y, 4.5f, 1e-3f);
}

// Plays the whole sequence in order: disappointment at the door, the walk out, a pause, then a new
// customer with its own request. Each stage is checked against the time since arrival, so extra
// waits in between would shift the later checks.
TEST_F(ShopTest, StartOverSendsTheCustomerAwayAndAnotherComesIn) {
    eng::Random::Seed(4);
    GameDataState::instance->characterType = CharacterType::babyGirl;
    // A character model must already exist before the shop opens, so that the test can tell later
    // whether it was replaced.
    CharScripts::instance->CreateCharacter();
    // Kept only to compare addresses at the end. The object may be gone by then, so it must not be
    // used through this pointer.
    eng::GameObject* oldModel = CharScripts::instance->currentCharacter.get();
    EnterShop(CharacterType::babyGirl, 1, 4, /*backToTheShop=*/true);
    const float arrived = eng::Time::time;
    EXPECT_FALSE(GameDataState::instance->IsBackToTheShop) << "read once and cleared";
    EXPECT_TRUE(script->backTotheDoor);
    const ShopLayout::Door& door = script->layout->door;
    EXPECT_EQ(ChildAt(), door.sadPlace);
    EXPECT_EQ(child->currentAnim, Character::kDisappointed);
    EXPECT_EQ(Skin(), "girl2");

    // Taps and drags do nothing while the customer is sent away.
    TapAt({3, -3});
    // The drag starts 1.2 above the feet, on the child's body, where it would take hold at any
    // other time.
    DragAlong({door.sadPlace + Vec2{0, 1.2f}, door.sadPlace + Vec2{2, 1.2f}});
    EXPECT_EQ(ChildAt(), door.sadPlace);
    EXPECT_EQ(TargetAt(), door.sadPlace);
    const float sad = child->GetTimeAnim(Character::kDisappointed);
    // Makes sure the wait below, which is 0.2 s shorter than the animation, still covers a
    // meaningful stretch of it.
    ASSERT_GT(sad, 0.5f);
    Script("wait " + std::to_string(sad - 0.2f));
    EXPECT_EQ(child->currentAnim, Character::kDisappointed) << "the disappointment plays out";
    EXPECT_FALSE(BubbleShown());

    // Carries on from shortly before the end of the animation to shortly after it, when the walk
    // out has to be under way.
    Script("wait 0.5");
    EXPECT_EQ(TargetAt(), door.outside);
    EXPECT_EQ(child->currentAnim, Character::kWalkSad);
    Script("wait 2");
    EXPECT_LT(Vec2::Distance(ChildAt(), door.outside), 0.01f) << "walked out through the door";
    EXPECT_EQ(Skin(), "girl2");

    // Four seconds after leaving, a different child of the same kind comes in.
    FramesUntil([&] { return TargetAt() == door.inside; }, 3);
    // Counted from the arrival, not from the walk out: the length of the disappointment plus the
    // leaving time, within 0.05 s, which is three frames.
    EXPECT_NEAR(eng::Time::time - arrived, sad + ShopSceneScript::kLeaveSeconds, 0.05f);
    EXPECT_NE(script->index, 1);
    EXPECT_EQ(GameDataState::instance->SelectedCharacterIndex, script->index);
    // The index counts from 0 and the skins from 1, so index 2 has to show "girl3".
    EXPECT_EQ(Skin(), "girl" + std::to_string(script->index + 1));
    EXPECT_FALSE(script->backTotheDoor);
    EXPECT_TRUE(CharScripts::instance->currentCharacter);
    EXPECT_NE(CharScripts::instance->currentCharacter.get(), oldModel) << "a fresh model for the new child";
    // The target is set first and the walk follows, so a short time is allowed before the happy
    // walk is expected.
    FramesUntil([&] { return child->onWalk; }, 0.3f);
    EXPECT_EQ(child->currentAnim, Character::kWalkHappy);
    // Its request: drawn a second after it came in, shown a second later.
    const int asked = FramesUntil([&] { return BubbleShown(); }, 3);
    // The count is in frames at 60 a second, so 120 frames are the expected 2 seconds; the
    // tolerance of 0.3 s is 18 frames.
    EXPECT_NEAR(asked / 60.0f, 2.0f, 0.3f);
    EXPECT_TRUE(kGirlKinds.count(GameDataState::currentSelectedClothesItemType));
    // Both controls were off during the sequence, and the new customer has to get them back.
    EXPECT_TRUE(script->canChangeTarget);
    EXPECT_TRUE(child->canDrag);
}

// Tries each of the three looks with six seeds, eighteen draws in all. One seed alone could miss a
// repeated look by chance.
TEST_F(ShopTest, TheReplacementNeverHasTheSameLook) {
    EnterShop(CharacterType::babyBoy, 0);
    for (int old : {0, 1, 2})
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            eng::Random::Seed(seed);
            script->index = old;
            // Runs only the step that picks the next look, without playing the departure before
            // it. It reads the old index, so that is set first.
            script->BackStep3();
            EXPECT_NE(script->index, old);
            EXPECT_GE(script->index, 0);
            EXPECT_LE(script->index, 2);
        }
}

// Builds a second grid straight from the layout, with no scene involved, and compares it cell by
// cell with the one the running shop uses.
TEST_F(ShopTest, TheGridBlocksExactlyTheCellsTheLayoutsOutlinesCover) {
    for (CharacterType kind : {CharacterType::babyGirl, CharacterType::babyBoy}) {
        SCOPED_TRACE(CharacterTypeName(kind));
        EnterShop(kind, 0);
        ASSERT_TRUE(Pathfinding::instance && Pathfinding::instance->grid);
        NodeGrid& live = Pathfinding::instance->grid->grid();
        auto offline = ShopObstacles(*script->layout, kind).MakeGrid(script->layout->grid);
        // These stop the test when the sizes differ, since the loop below uses the live grid's
        // bounds to index both grids.
        ASSERT_EQ(live.gridSizeX(), offline->gridSizeX());
        ASSERT_EQ(live.gridSizeY(), offline->gridSizeY());
        int blocked = 0, differ = 0;
        for (int x = 0; x < live.gridSizeX(); ++x)
            for (int y = 0; y < live.gridSizeY(); ++y) {
                // A blocked cell adds 1, since the negated flag converts to a number.
                blocked += !live.At(x, y).walkable;
                if (live.At(x, y).walkable != offline->At(x, y).walkable) {
                    // Counting goes on after a difference, so one run lists every cell that
                    // disagrees, with its place in the world.
                    ++differ;
                    ADD_FAILURE() << "cell " << x << "," << y << " at " << live.At(x, y).worldPosition.x << ","
                                  << live.At(x, y).worldPosition.y;
                }
            }
        EXPECT_EQ(differ, 0);
        // Two grids with nothing blocked would agree perfectly. Asking for more than a fifth of
        // the cells rules that out.
        EXPECT_GT(blocked, live.MaxSize() / 5) << "walls and furniture block cells";
    }
}

} // namespace
} // namespace game::testing
