#pragma once
// An animal of a map picture wandering inside a rectangle: it swims in a straight line to a random point
// on a side, then picks another side (four-side), or crosses from one side to the other (two-side).
// Corners and targets are world positions; the animal's parent stands at the origin unrotated.
#include <map>

#include "engine/anim/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Transform.h"

namespace game {

class DuckMoveControl : public engine::Component {
public:
    enum class Direction { Left = 0, Right = 1, Down = 2, Top = 3 };
    enum class MoveType { Move4Direction = 0, Move2Direction = 1 };

    static constexpr float kSideMargin = 5;  // world units kept from a side's corners

    engine::Ref<engine::Transform> duck;    // the moving animal
    engine::Ref<engine::Transform> posMax;  // upper left corner
    engine::Ref<engine::Transform> posMin;  // lower right corner
    engine::Vec2 positionMax{};             // corners' world x and y, read at start
    engine::Vec2 positionMin{};
    float speed = 0;                     // world units per second
    engine::Ref<engine::Animator> amin;  // bool "isLeft"
    Direction currentDirection = Direction::Left;
    MoveType moveType = MoveType::Move4Direction;
    std::map<Direction, engine::Vec2> posRandom;  // side points of the coming move

    // A random point on one side, margin world units from its corners.
    engine::Vec2 RandomPostLeft(float margin) const;
    engine::Vec2 RandomPostRight(float margin) const;
    engine::Vec2 RandomPostTop(float margin) const;
    engine::Vec2 RandomPostDown(float margin) const;
    // A side other than currentDirection, stored there.
    Direction RandomDirection();

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void MoveFourSides();
    void MoveTwoSides();
    // Faces and swims to target; then makes the next move of its kind.
    void MoveTo(engine::Vec2 target, bool fourSides);
    void KillMoves();
};

}  // namespace game
