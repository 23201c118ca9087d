#pragma once
// What the three booster buttons share: the button bound to the use, the count text ("00", shaken when
// the record's count changes), the purchase popup when none is left, the daily-task report of a press,
// the label when there is nothing to find, and the spawner's lists read through live handles only.
#include <string>
#include <vector>

#include "core/IDataPersistence.h"
#include "core/TypesGit.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/touch/PinchZoomCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/Item.h"
#include "level_screen/CameraInputLock.h"
#include "level_screen/FloatingTextUI.h"

namespace game {

class GameData;

class Booster : public engine::Component, public IDataPersistence {
public:
    engine::Ref<FloatingTextUI> floatingTextUI;                // "nothing to find" of this booster
    std::vector<engine::Ref<FloatingTextUI>> floatingTextUIs;  // the others'; empty: every other booster's

    // The count in the format "00": at least two digits.
    static std::string CountText(int count);
    // Live, not found: the object exists, is active and can still be tapped.
    static bool IsLive(const engine::Ref<Item>& item);
    // Drops the entries that are gone or found.
    static void Prune(std::vector<engine::Ref<Item>>& items);

    engine::Ref<engine::Button> button() const { return button_; }
    // The use, as a press of the button makes it.
    virtual void Use() = 0;

    void SaveData(GameData&) override {}  // the counts are the record's own

protected:
    void Start() override;
    void OnDestroy() override { ReleaseCamera(); }
    // Binds the fields every booster has under its own names.
    void BoosterFields(engine::Fields& f, const char* button, const char* countText);

    static GameData* Record();
    // The purchase popup for kind; nothing else happens.
    static void OpenPurchase(TypesGit kind);
    // One booster use reported to the daily tasks (the event map has its own task).
    static void ReportUse();
    // This booster's label shows, the others' hide; nothing is spent.
    void ShowNothingToFind();
    // The text shows count; shake: a changed count seen in the record.
    void ShowCount(int count, bool shake);
    // The display copy shown takes the record's count when they differ, with the shake.
    void FollowCount(int& shown, int record);
    // cam, the main camera when unset, and its pinch into camZoom_.
    void FindCamera(engine::Ref<engine::Camera>& cam);
    // Takes this booster's one camera lock, if it holds none yet; ReleaseCamera gives it back.
    void HoldCamera(const engine::Ref<engine::Camera>& cam);
    void ReleaseCamera();

    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Text> countText_;
    engine::Ref<engine::PinchZoomCamera> camZoom_;

private:
    engine::Ref<CameraInputLock> lock_;
};

}  // namespace game
