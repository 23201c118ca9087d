/*
 * Checks the components that bring a map's scenery to life: cars, walkers, ducks and fish, plus
 * the depth order derived from height. Most tests build a few objects in code, fix or seed the
 * random ranges, run the app for a set time or frame by frame, and compare positions and facings
 * with values worked out by hand. One test loads a template to check that fields are found by
 * their names, and the last one runs components with their references missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/data/Instantiate.h"
#include "engine/data/Json.h"
#include "engine/data/MethodRegistry.h"
#include "engine/data/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Transform.h"
#include "level/Boundery.h"
#include "level/CarMoveTween.h"
#include "level/CharacterMoveTween.h"
#include "level/DepthOrder.h"
#include "level/DogFeetMove.h"
#include "level/DuckMoveControl.h"
#include "level/Fish.h"
#include "level/SpawnFishManager.h"
#include "level/StartAnimRandomly.h"
#include "level/TeleportBoudery.h"
#include "level/TrainSound.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using engine_tests::TestApp;
using engine_tests::TestAppOptions;

TestAppOptions Headless() {
    return TestAppOptions{"", 64, 64};
}

// The position is set after the parent is attached, so it is where the object ends up, whatever
// the parent's own place.
GameObject* Make(const std::string& name, Vec3 at, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go->transform().SetPosition(at);
    return go;
}

// World direction of the object's own +x: (-1, 0, 0) once turned half round.
Vec3 Facing(const GameObject& go) {
    // Only the rotation is read, so a picture mirrored through a negative scale would not register
    // as a turn.
    return go.transform().rotation().Rotate({1, 0, 0});
}

// A holder at the origin with one child per point.
GameObject* Waypoints(std::initializer_list<Vec3> at) {
    GameObject* holder = Make("Waypoints", {});
    int i = 0;
    for (Vec3 p : at) Make("P" + std::to_string(i++), p, holder);
    return holder;
}

// The order is -10 times y, rounded to the nearest integer with halves going to the even one. So
// 1.25 gives -12.5 and then -12, 0.75 gives -7.5 and then -8, and -0.25 gives 2.5 and then 2.
TEST(DepthOrder, LowerIsInFrontAndHalvesGoToTheEvenNeighbour) {
    struct Case {
        float y;
        int order;
    };
    for (Case c : {Case{1.25f, -12}, Case{-0.25f, 2}, Case{0.05f, 0}, Case{-0.05f, 0}, Case{0.75f, -8},
                   Case{0.125f, -1}, Case{-0.375f, 4}, Case{2.5f, -25}, Case{0, 0}, Case{-3.14f, 31}})
        EXPECT_EQ(game::DepthOrder(c.y), c.order) << "y " << c.y;
    EXPECT_EQ(game::DepthOrder(NAN), 0);
    // Ten times this value is far beyond a 32-bit integer. The sign alone is checked, since a
    // wrapped result could turn a very low object into one drawn at the back.
    EXPECT_GT(game::DepthOrder(-1e12f), 0);  // clamped, no overflow
}

// The JSON keys must match the registered field names letter for letter, odd spellings included,
// because map content refers to them. References are given as object paths such as "Pond/Duck",
// and enum values by name.
TEST(Decorations, MapTemplateSetsEveryFieldByName) {
    TestApp app(Headless());
    auto json = engine::OrderedJson::parse(R"({
      "name": "Map", "children": [
        {"name": "Waypoints", "children": [{"name": "A"}, {"name": "B"}]},
        {"name": "Car", "components": [{"type": "CarMoveTween", "minTravelDura": 3, "maxtravelDura": 4,
          "mindelayDura": 1, "maxdelayDura": 2, "waypoints": "Waypoints", "points": []}]},
        {"name": "Walker", "components": [{"type": "CharacterMoveTween", "minTravelDuration": 1,
          "maxTravelDuration": 2, "minDelay": 0.25, "maxDelay": 5,
          "isCharacterChangeSortingOrderWhileMoving": true, "waypoints": "Waypoints", "points": [],
          "isMoving": false, "characterAnim": null}]},
        {"name": "Pond", "children": [{"name": "Duck"}, {"name": "Max"}, {"name": "Min"}],
         "components": [{"type": "DuckMoveControl", "duck": "Pond/Duck", "posMax": "Pond/Max",
          "posMin": "Pond/Min", "positionMax": [0, 0], "positionMin": [0, 0], "speed": 2, "amin": null,
          "currentDirection": "Top", "moveType": "Move2Direction"}]},
        {"name": "Fish", "components": [
          {"type": "Fish", "listFishd": null, "radius": 3, "forwardSpeed": 5, "visionAngle": 200,
           "turnSpeed": 10, "Velocity": [0, 0, 0], "directionMove": [1, 0, 0]},
          {"type": "TeleportBoudery", "boundery": null}]},
        {"name": "School", "components": [{"type": "SpawnFishManager", "fishs": null, "fishPrefab": [],
          "fishCount": 3, "Boundery": null}]},
        {"name": "Cat", "components": [{"type": "StartAnimRandomly"}]},
        {"name": "Train", "components": [{"type": "TrainSound"}]},
        {"name": "Dog", "components": [{"type": "DogFeetMove", "listFeet": ["Cat", "Train"],
          "timeFade": 0.5, "timeDuration": 1}]}]})");
    engine::Template tpl(json, "Map1.json");
    GameObject* map = engine::Instantiate(tpl);
    ASSERT_NE(map, nullptr);
    // The streamed message is evaluated only when the check fails, so index 0 is not read from an
    // empty list.
    EXPECT_EQ(app.log().Count(engine::LogLevel::Error), 0) << app.log().Messages(engine::LogLevel::Error)[0];

    auto* walker = map->transform().Find("Walker")->gameObject().GetComponent<game::CharacterMoveTween>();
    EXPECT_EQ(walker->minDelay, 0.25f);
    EXPECT_TRUE(walker->isCharacterChangeSortingOrderWhileMoving);
    auto* duck = map->transform().Find("Pond")->gameObject().GetComponent<game::DuckMoveControl>();
    EXPECT_EQ(duck->moveType, game::DuckMoveControl::MoveType::Move2Direction);
    EXPECT_EQ(duck->currentDirection, game::DuckMoveControl::Direction::Top);
    EXPECT_TRUE(duck->posMin);
    auto* feet = map->transform().Find("Dog")->gameObject().GetComponent<game::DogFeetMove>();
    EXPECT_EQ(feet->listFeet.size(), 2u);
    EXPECT_EQ(feet->timeDuration, 1.0f);
    // The train's animation event names this method.
    auto* train = map->transform().Find("Train")->gameObject().GetComponent<game::TrainSound>();
    EXPECT_NE(engine::MethodRegistry::Find(*train, "InitTrainSound"), nullptr);
}

TEST(CarMoveTween, DrivesBetweenTwoWaypointsAndTurnsAfterEachTrip) {
    TestApp app(Headless());
    GameObject* holder = Waypoints({{0, 0, 0}, {10, 0, 0}});
    GameObject* car = Make("Car", {0, 0, 0});
    auto* move = car->AddComponent<game::CarMoveTween>();
    move->waypoints = holder->transform();
    // Equal minimum and maximum take the chance out of the random ranges, which lets the timetable
    // below be worked out exactly.
    move->minTravelDura = move->maxtravelDura = 2;  // seconds: 5 units a second
    move->mindelayDura = move->maxdelayDura = 1;

    struct Step {
        double until;  // seconds since start
        float x;
        float facingX;
    };
    // Trip out 0..2 s, stand to 3 s, turn, back 3..5 s, stand to 6 s, turn.
    double now = 0;
    // At 3.5 s the car is half a second into the way back, so it has covered 2.5 of 10 units and
    // stands at 7.5. At 5.5 s it has arrived at 0 but still faces left, because the turn comes at
    // the end of the wait, at 6 s.
    for (Step s : {Step{1.0, 5, 1}, Step{2.5, 10, 1}, Step{3.5, 7.5f, -1}, Step{5.5, 0, -1},
                   Step{6.5, 2.5f, 1}, Step{8.5, 10, 1}}) {
        app.RunFor(s.until - now);
        now = s.until;
        // The tolerance of 0.3 units is 0.06 s of driving, room for the few frames by which a trip
        // may start late.
        EXPECT_NEAR(car->transform().position().x, s.x, 0.3f) << "at " << s.until << " s";
        EXPECT_NEAR(car->transform().position().y, 0, 1e-3f);
        EXPECT_NEAR(Facing(*car).x, s.facingX, 1e-3f) << "at " << s.until << " s";
        EXPECT_NEAR(Facing(*car).y, 0, 1e-3f) << "a turn about the vertical axis";
    }
}

TEST(CharacterMoveTween, WithOneWaypointOrNoneItNeverMoves) {
    // Each count gets a new app. The short delay gives the walker many chances to set off within
    // 30 seconds, and the position is compared exactly, so even a tiny step would fail.
    for (int points : {-1, 0, 1}) {  // -1: no holder
        TestApp app(Headless());
        GameObject* walker = Make("Walker", {1, 2, 0});
        auto* walk = walker->AddComponent<game::CharacterMoveTween>();
        walk->minDelay = walk->maxDelay = 0.1f;
        if (points >= 0)
            walk->waypoints = (points == 0 ? Waypoints({}) : Waypoints({{5, 5, 0}}))->transform();
        app.RunFor(30);
        EXPECT_EQ(walker->transform().position(), (Vec3{1, 2, 0})) << points << " waypoints";
        EXPECT_NEAR(Facing(*walker).x, 1, 1e-4f);
        EXPECT_FALSE(walk->isMoving);
    }
}

TEST(CharacterMoveTween, WaitsHalfASecondToTwoAfterTurningWhateverMaxDelay) {
    TestApp app(Headless());
    // A fixed seed makes the drawn waits the same on each run.
    engine::Random::InitState(7);
    GameObject* holder = Waypoints({{0, 0, 0}, {4, -2, 0}});
    GameObject* walker = Make("Walker", {0, 0, 0});
    auto* sprite = walker->AddComponent<engine::SpriteRenderer>();
    auto* walk = walker->AddComponent<game::CharacterMoveTween>();
    walk->isCharacterChangeSortingOrderWhileMoving = true;
    walk->waypoints = holder->transform();
    walk->minTravelDuration = walk->maxTravelDuration = 1;
    walk->minDelay = 0.5f;
    // Much longer than the 2 seconds allowed after a turn, so a turned wait that used this limit
    // would very likely show up as too long.
    walk->maxDelay = 30;

    // After each turn the wait before the next walk is the turned wait plus the walk's own first wait;
    // the test pins the latter to minDelay once the turn is seen, so only the turned wait is free.
    double now = 0, turnedAt = -1;
    Vec3 last = walker->transform().position();
    float lastFacing = 1;
    bool moving = false;
    int measured = 0, deepest = 0;
    // Ends after four measured waits; the bound of 200 seconds at 60 frames each keeps a walker
    // that has stopped from hanging the test.
    for (int frame = 0; frame < 60 * 200 && measured < 4; ++frame) {
        app.RunFrames(1);
        now += TestApp::kFrame;
        Vec3 at = walker->transform().position();
        float facing = Facing(*walker).x;
        bool movedNow = !(at == last);
        // The product is negative just when the facing changed sides since the last frame.
        if (facing * lastFacing < 0) {
            EXPECT_FALSE(moving) << "turns only while standing";
            turnedAt = now;
            walk->maxDelay = walk->minDelay;
        }
        if (movedNow && !moving && turnedAt >= 0) {
            // What is left after taking off the pinned first wait is the turned wait. A turn seen
            // at 10.0 s and a first step at 11.7 s give 11.7 - 10.0 - 0.5 = 1.2 s, inside the
            // range of 0.5 to 2.
            double gap = now - turnedAt - walk->minDelay;
            EXPECT_GE(gap, 0.5 - 2 * TestApp::kFrame);
            EXPECT_LE(gap, 2.0 + 2 * TestApp::kFrame);
            EXPECT_TRUE(walk->isMoving);
            turnedAt = -1;
            // The long limit is put back before the next turn, so that the next turned wait is
            // again drawn while 30 is in force.
            walk->maxDelay = 30;
            ++measured;
        }
        if (movedNow) {
            EXPECT_EQ(sprite->sortingOrder, game::DepthOrder(at.y)) << "depth follows the walk";
        }
        deepest = std::max(deepest, sprite->sortingOrder);
        moving = movedNow;
        last = at;
        lastFacing = facing;
    }
    EXPECT_EQ(measured, 4);
    // The lower waypoint is at y -2, which gives an order of 20; reaching it shows that the walk
    // got all the way there.
    EXPECT_EQ(deepest, 20);
}

TEST(DuckMoveControl, FourSideDuckNeverRepeatsASideAndKeepsOffTheCorners) {
    TestApp app(Headless());
    engine::Random::InitState(3);
    GameObject* pond = Make("Pond", {});
    GameObject* duck = Make("Duck", {0, 0, 0}, pond);
    GameObject* max = Make("Max", {-20, 15, 0}, pond);  // upper left
    GameObject* min = Make("Min", {20, -15, 0}, pond);  // lower right
    auto* control = pond->AddComponent<game::DuckMoveControl>();
    control->duck = duck->transform();
    control->posMax = max->transform();
    control->posMin = min->transform();
    control->speed = 60;

    using D = game::DuckMoveControl::Direction;
    // A point no side can produce, so the first target drawn always counts as a new move.
    engine::Vec2 target{1e9f, 1e9f};
    D side = D::Left;
    int moves = 0;
    std::set<D> sides;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        app.RunFrames(1);
        // Empty until the first target has been drawn.
        if (control->posRandom.empty()) continue;
        engine::Vec2 next = control->posRandom[control->currentDirection];
        // An unchanged target means the duck is still on its way. Comparing points is enough to
        // notice a new move, because targets on two different sides cannot coincide while the
        // corners are kept free.
        if (next == target) continue;
        if (moves > 0) {
            EXPECT_NE(control->currentDirection, side) << "move " << moves;
            // The next target may be drawn only once the duck has reached the old one, so on this
            // frame it must still stand there.
            EXPECT_NEAR(duck->transform().position().x, target.x, 1e-3f) << "arrived before the next move";
            EXPECT_NEAR(duck->transform().position().y, target.y, 1e-3f);
        }
        side = control->currentDirection;
        target = next;
        sides.insert(side);
        ++moves;
        switch (side) {
            case D::Left:
            case D::Right:
                EXPECT_EQ(target.x, side == D::Left ? -20 : 20);
                // The pond reaches from -15 to 15 in height, and targets on the left and right
                // sides stay 5 units away from both corners. Top and bottom keep the same margin:
                // -15 to 15 out of -20 to 20.
                EXPECT_GE(target.y, -10);
                EXPECT_LE(target.y, 10);
                break;
            case D::Top:
            case D::Down:
                EXPECT_EQ(target.y, side == D::Top ? 15 : -15);
                EXPECT_GE(target.x, -15);
                EXPECT_LE(target.x, 15);
                break;
        }
    }
    EXPECT_GT(moves, 20);
    // Alternating between two sides would satisfy the rule against repeats, so a third one is
    // asked for.
    EXPECT_GE(sides.size(), 3u);
}

TEST(Fish, SpeedRisesTowardOneUnitASecondWithinHalfASecond) {
    TestApp app(Headless());
    GameObject* go = Make("Fish", {});
    auto* fish = go->AddComponent<game::Fish>();
    // Set by hand because no SpawnFishManager is here to draw it.
    fish->turnSpeed = 10;
    app.RunFrames(1);  // start: the direction is drawn
    EXPECT_NEAR(fish->directionMove.Length(), 1, 1e-5f);
    EXPECT_LT(fish->Velocity.Length(), 0.2f);
    app.RunFor(0.2);
    EXPECT_LT(fish->Velocity.Length(), 0.9f) << "rises, no jump";
    app.RunFor(0.3);
    EXPECT_GT(fish->Velocity.Length(), 0.9f);
    app.RunFor(2);
    EXPECT_NEAR(fish->Velocity.Length(), 1, 0.01f);
    EXPECT_EQ(fish->Velocity.z, 0);
}

TEST(Fish, RightSwimmerWrapsFromTwentyToMinusTwentyStillSwimmingRight) {
    TestApp app(Headless());
    game::Boundery bounds;  // defaults: half width 20, heights -29..29
    GameObject* go = Make("Goldfish", {19.5f, 3, 0});
    GameObject* manager = Make("School", {});
    auto* spawn = manager->AddComponent<game::SpawnFishManager>();
    // The listed object has no fish components of its own. The manager adds Fish and
    // TeleportBoudery to this same object and hands over the area, which the checks below confirm.
    spawn->fishPrefab.push_back(go);
    spawn->Boundery = &bounds;
    app.RunFrames(2);  // the manager's start adds the fish; the fish's start draws its direction
    auto* fish = go->GetComponent<game::Fish>();
    auto* teleport = go->GetComponent<game::TeleportBoudery>();
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(teleport, nullptr);
    EXPECT_GE(fish->turnSpeed, 10);
    EXPECT_LE(fish->turnSpeed, 11.9f);
    EXPECT_TRUE(teleport->boundery.get() == &bounds);
    // Replaces the random direction drawn at the start. At one unit a second the fish needs about
    // half a second from 19.5 to the edge at 20, well within the 60 frames allowed.
    fish->directionMove = {1, 0, 0};
    fish->Velocity = {1, 0, 0};

    float lastX = go->transform().position().x;
    bool wrapped = false;
    for (int frame = 0; frame < 60 && !wrapped; ++frame) {
        app.RunFrames(1);
        float x = go->transform().position().x;
        // A fish swimming right gains x on each frame, so the first drop is the jump to the other
        // edge.
        wrapped = x < lastX;
        if (!wrapped) lastX = x;
    }
    ASSERT_TRUE(wrapped);
    Vec3 at = go->transform().position();
    EXPECT_GE(at.x, -20);
    EXPECT_LT(at.x, -19.9f);
    EXPECT_GE(at.y, -29);
    EXPECT_LE(at.y, 29);
    // The wrap turns the object half round, so its own +x now points left, but the swimming
    // direction stays as it was. The last check confirms this by movement: more than 0.4 units to
    // the right in half a second.
    EXPECT_EQ(fish->directionMove, (Vec3{1, 0, 0}));
    EXPECT_NEAR(Facing(*go).x, -1, 1e-5f);
    EXPECT_NEAR(go->transform().rotation().Rotate({0, 1, 0}).y, 1, 1e-5f) << "turned about y, not z";
    app.RunFor(0.5);
    EXPECT_GT(go->transform().position().x, at.x + 0.4f);
}

TEST(Decorations, MissingPartsAreAnErrorLineOrNothing) {
    TestApp app(Headless());
    engine::Ref<GameObject> gone(Make("Gone", {}));
    engine::Destroy(gone.get());
    // The destroyed object is gone after this frame, so fishPrefab below receives one dead
    // reference and one null.
    app.RunFrames(1);
    Make("Car", {})->AddComponent<game::CarMoveTween>();
    Make("EmptyRoad", {})->AddComponent<game::CarMoveTween>()->waypoints = Waypoints({})->transform();
    auto* walker = Make("Walker", {})->AddComponent<game::CharacterMoveTween>();
    walker->waypoints = Waypoints({{0, 0, 0}, {1, 0, 0}})->transform();
    walker->isCharacterChangeSortingOrderWhileMoving = true;  // no sprite, no animator
    walker->minDelay = walker->maxDelay = 0.1f;
    Make("Pond", {})->AddComponent<game::DuckMoveControl>()->speed = 1;
    auto* spawn = Make("School", {})->AddComponent<game::SpawnFishManager>();
    spawn->fishPrefab = {gone, nullptr};
    Make("Cat", {})->AddComponent<game::StartAnimRandomly>();
    Make("Train", {})->AddComponent<game::TrainSound>()->InitTrainSound();  // no audio service
    auto* fish = Make("Fish", {40, 0, 0})->AddComponent<game::Fish>();
    fish->turnSpeed = 10;
    fish->gameObject().AddComponent<game::TeleportBoudery>();  // no area: no wrap
    app.RunFor(5);
    for (const char* what : {"on 'Car'", "on 'EmptyRoad'", "on 'Pond'", "fishPrefab[0]", "fishPrefab[1]"})
        EXPECT_TRUE(app.log().Contains(engine::LogLevel::Error, what)) << what;
    // The exact count matters twice: walker, cat, train and fish must run without an error line,
    // and the five broken ones must report once and not again on each frame of the 5 seconds.
    EXPECT_EQ(app.log().Count(engine::LogLevel::Error), 5);
    EXPECT_GT(walker->transform().position().x, 0) << "walks without sprite or animator";
    // The direction is random, so the distance is taken without its sign. The fish starts at 40,
    // beyond the default half width of 20; about 5 units of swimming keep it above 30, while a
    // wrap would put it near -20.
    float x = fish->transform().position().x;
    EXPECT_GT(std::fabs(x - 40), 4) << "swims";
    EXPECT_GT(x, 30) << "and without an area never wraps";
}

}  // namespace
