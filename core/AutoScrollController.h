#pragma once
// An icon carousel: feeds a recycling list one cell per picture and steps it to the next picture every
// delay seconds, centring it. The player cannot drag it sideways.
#include <string>
#include <vector>

#include "core/Data.h"
#include "engine/data/Template.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RecyclingListSource.h"

namespace game {

class AutoScrollController : public engine::Component, public engine::RecyclingListSource {
public:
    static constexpr float kCellSize = 85;  // canvas units along the list

    std::vector<Data> _data;
    engine::Ref<engine::RecyclingList> scroller;
    std::vector<engine::Ref<engine::Sprite>> iconList;
    float delay = 2;  // seconds between steps
    int jumpIndex = 0;
    engine::Ref<engine::Template> itemCellViewPrefab;
    engine::Ease scrollerTweenType = engine::Ease::OutExpo;
    float scrollerTweenTime = 0.5f;  // seconds a step takes

    int CellCount() override;
    float CellSize(int dataIndex) override;
    void ShowCell(engine::RecyclingCell& cell, int dataIndex) override;

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;

private:
    engine::Routine Step();
};

}  // namespace game
