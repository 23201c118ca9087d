/*
 * Keeps an animal swimming by a chain of tweens: a move picks its target, MoveTo swims there, and
 * the tween's completion picks the next. Start checks the references and the speed, reads the
 * corners once and begins the chain, in the four-side or the two-side kind. The chosen kind is
 * handed along from move to move, so a later change of moveType does not alter a running chain.
 */
#include "level/DuckMoveControl.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

using Direction = DuckMoveControl::Direction;

void DuckMoveControl::Start() {
    if (!duck || !posMax || !posMin) {
        engine::Log::Error("DuckMoveControl on '", name(), "': ",
                           !duck     ? "duck"
                           : !posMax ? "posMax"
                                     : "posMin",
                           " is missing; it stays where it is");
        return;
    }
    // Written as a negation so that NaN is refused as well; MoveTo divides by the speed.
    if (!(speed > 0)) {
        engine::Log::Error("DuckMoveControl on '", name(), "': speed ", speed,
                           " is not above 0; it stays where it is");
        return;
    }
    positionMin = posMin->position().xy();
    positionMax = posMax->position().xy();
    currentDirection = Direction::Left;
    if (moveType == MoveType::Move2Direction)
        MoveTwoSides();
    else
        MoveFourSides();
}

// positionMax is the upper left corner, so its x is the left edge and its y the top. With corners
// (-20, 10) and (20, -10) and margin 5, the point has x = -20 and y between -5 and 5.
engine::Vec2 DuckMoveControl::RandomPostLeft(float margin) const {
    return {positionMax.x, engine::Random::Range(positionMin.y + margin, positionMax.y - margin)};
}
engine::Vec2 DuckMoveControl::RandomPostRight(float margin) const {
    return {positionMin.x, engine::Random::Range(positionMin.y + margin, positionMax.y - margin)};
}
// The x range runs from positionMax to positionMin because the left edge belongs to positionMax:
// in the same rectangle, -15 to 15.
engine::Vec2 DuckMoveControl::RandomPostTop(float margin) const {
    return {engine::Random::Range(positionMax.x + margin, positionMin.x - margin), positionMax.y};
}
engine::Vec2 DuckMoveControl::RandomPostDown(float margin) const {
    return {engine::Random::Range(positionMax.x + margin, positionMin.x - margin), positionMin.y};
}

// Draws again until the side differs from the current one, so the animal does not pick the same
// side twice running. After Left, the result is Right or Down.
Direction DuckMoveControl::RandomDirection() {
    // An integer draw excludes its upper end: sides 0 to 2 come up.
    Direction drawn = currentDirection;
    while (drawn == currentDirection) drawn = static_cast<Direction>(engine::Random::Range(0, 3));
    currentDirection = drawn;
    return drawn;
}

// Draws fresh side points for each move, then swims to that of the newly chosen side.
void DuckMoveControl::MoveFourSides() {
    posRandom[Direction::Left] = RandomPostLeft(kSideMargin);
    posRandom[Direction::Right] = RandomPostRight(kSideMargin);
    posRandom[Direction::Top] = RandomPostTop(kSideMargin);
    posRandom[Direction::Down] = RandomPostDown(kSideMargin);
    MoveTo(posRandom[RandomDirection()], true);
}

// Draws the starting side anew for each crossing, 0 for left and 1 for right, and puts the animal
// straight onto that side's point. It need not start where the last crossing ended.
void DuckMoveControl::MoveTwoSides() {
    posRandom[Direction::Left] = RandomPostLeft(kSideMargin);
    posRandom[Direction::Right] = RandomPostRight(kSideMargin);
    bool fromLeft = engine::Random::Range(0, 2) == 0;
    engine::Vec2 from = posRandom[fromLeft ? Direction::Left : Direction::Right];
    engine::Vec2 to = posRandom[fromLeft ? Direction::Right : Direction::Left];
    if (duck) duck->SetPosition({from.x, from.y, 0});
    MoveTo(to, false);
}

void DuckMoveControl::KillMoves() {
    if (duck) engine::Tween::Kill(*duck);
    engine::Tween::Kill(*this);
}

// Without the animal it returns before a tween is made, and the chain ends there.
void DuckMoveControl::MoveTo(engine::Vec2 target, bool fourSides) {
    if (!duck) return;
    engine::Vec3 at = duck->position();
    // A target straight above or below counts as left, since its x is not greater.
    if (amin) amin->SetBool("isLeft", !(target.x > at.x));
    // Clears earlier moves first, so that two tweens do not pull at one transform.
    KillMoves();
    // Time follows from distance, which keeps the speed even: 30 units at speed 3 take 10 s.
    float duration = engine::Vec2::Distance(at.xy(), target) / speed;
    engine::Ref<DuckMoveControl> self(this);
    // Takes a world point as a local one, which holds while the parent stands at the origin,
    // unrotated and unscaled.
    engine::Tween::LocalMove(*duck, {target.x, target.y, 0}, duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, fourSides] {
            // The component may be gone by the time the swim ends; then no further move is made.
            if (!self) return;
            self->KillMoves();
            if (fourSides)
                self->MoveFourSides();
            else
                self->MoveTwoSides();
        });
}

void DuckMoveControl::Fields(engine::Fields& f) {
    f("duck", duck);
    f("posMax", posMax);
    f("posMin", posMin);
    f("positionMax", positionMax);
    f("positionMin", positionMin);
    f("speed", speed);
    f("amin", amin);
    f("currentDirection", currentDirection);
    f("moveType", moveType);
}

}  // namespace game

ENGINE_COMPONENT(game::DuckMoveControl)
ENGINE_ENUM(game::DuckMoveControl::Direction, {"Left", game::DuckMoveControl::Direction::Left},
            {"Right", game::DuckMoveControl::Direction::Right},
            {"Down", game::DuckMoveControl::Direction::Down}, {"Top", game::DuckMoveControl::Direction::Top})
ENGINE_ENUM(game::DuckMoveControl::MoveType,
            {"Move4Direction", game::DuckMoveControl::MoveType::Move4Direction},
            {"Move2Direction", game::DuckMoveControl::MoveType::Move2Direction})
