/*
 * Holds the steps that the scripted tutorials are built from. The first start blocks the input; a
 * tutorial then chains camera flights and highlight moves through their completion callbacks, and
 * OutTut undoes the block. When the camera or the cut-out is missing, the callback still runs at
 * once, so a chain doesn't stall. The flight, the settling zoom and the camera lock are kept as
 * members so that OutTut can stop or return them.
 */
#include "tutorial/Tut.h"

#include <algorithm>

#include "core/DataManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"

namespace game {

void Tut::Fields(engine::Fields& f) {
    f("mash", mash);
    f("_camera", _camera);
    f("camZoom", camZoom);
    f("camPan", camPan);
    f("scaleOut", scaleOut);
    f("scaleIn", scaleIn);
    f("timeScaleOut", timeScaleOut);
    f("timeScaleIn", timeScaleIn);
    f("camTweenDuration", camTweenDuration);
    f("camEaseMoveTween", camEaseMoveTween);
    f("camEaseZoomTween", camEaseZoomTween);
    f("btn", btn);
    f("handEndLog", handEndLog);
    f("uiGame", uiGame);
    f("txtSlogan", txtSlogan);
    f("touch", touch);
}

void Tut::Awake() {
    auto dm = DataManager::instance;
    if (dm && dm->isEventMap) gameObject().SetActive(false);  // no tutorial on an event map
}

void Tut::Start() {
    FirstStart();
}

// The button is shared by all tutorials of the overlay, so handlers left by an earlier one are
// dropped here. A tutorial must therefore bind its own after it is enabled.
void Tut::OnEnable() {
    if (btn) btn->onClick.DisconnectAll();
}

// Reached only from Start, so enabling the overlay again does not repeat the block.
void Tut::FirstStart() {
    BlockInput();
}

void Tut::BlockInput() {
    if (touch) touch->SetActive(false);
    HoldCamera();
    if (uiGame) uiGame->interactable = false;
    ShowHand(false);
    SetButtonInteractable(false);
}

// Null while the manager or its record is absent; callers must test it.
GameData* Tut::Record() {
    auto dm = DataManager::instance;
    return dm && dm->gameData ? dm->gameData.get() : nullptr;
}

engine::Camera* Tut::Cam() {
    if (!_camera) _camera = engine::Camera::main();
    return _camera.get();
}

// cameraHeld_ pairs one Lock with one Unlock however often this is called. If no lock can be had
// the flag stays false, so a later call tries again.
void Tut::HoldCamera() {
    if (cameraHeld_) return;
    if (!lock_) lock_ = CameraInputLock::For(engine::Ref<engine::Camera>(Cam()));
    if (!lock_) return;
    lock_->Lock();
    cameraHeld_ = true;
}

void Tut::ReleaseCamera() {
    if (!cameraHeld_) return;
    cameraHeld_ = false;
    if (lock_) lock_->Unlock();
}

// Removes every listener of the button, not just the one this tutorial connected.
void Tut::BindButton(std::function<void()> fn) {
    if (!btn) return;
    btn->onClick.DisconnectAll();
    click_ = btn->onClick.Connect(std::move(fn));
}

void Tut::SetButtonInteractable(bool on) {
    if (btn) btn->interactable = on;
}

void Tut::OutTut() {
    // What this tutorial still moves stops here, so nothing of it carries into the next one.
    flight_.Kill(false);
    // The settling zoom ends by making the button interactable; left running, it could do so in
    // the next tutorial.
    StopRoutine(zoom_);
    // Has to precede the scale reset below, or a running tween would overwrite it.
    if (mash) engine::Tween::Kill(*mash);
    if (touch) touch->SetActive(true);
    ReleaseCamera();  // the drag and the pinch come back with the last lock
    if (uiGame) uiGame->interactable = true;
    ShowHand(false);
    if (mash) mash->SetLocalScale({1, 1, 1});
    if (btn) btn->gameObject().SetActive(true);  // the finding tutorial hides it; the next one needs it
    gameObject().SetActive(false);
}

void Tut::MoveCamToPos(engine::Vec3 pos, std::function<void()> actionComplete) {
    engine::Camera* cam = Cam();
    if (!cam) {
        if (actionComplete) actionComplete();
        return;
    }
    flight_.Kill(false);
    engine::Transform& t = cam->transform();
    // With a smallest zoom of 4 the flight ends at 5.5, and the settling zoom then takes it to 7.
    const float size = (camZoom ? camZoom->clampMin : cam->orthographicSize) + kZoomAboveMin;
    if (camZoom) camZoom->damping = -1;  // the controller follows its zoom at once, also after the tutorial
    engine::Ref<Tut> self(this);
    flight_ = engine::Tween::NewSequence(cam->gameObject());
    // Move and Join run side by side over the same duration, so position and size arrive together.
    flight_
        .Append(engine::Tween::Move(t, {pos.x, pos.y, kCameraZ}, camTweenDuration).SetEase(camEaseMoveTween))
        .Join(engine::Tween::To(
                  *cam, [](engine::Camera& c) { return c.orthographicSize; },
                  [](engine::Camera& c, float s) { c.orthographicSize = s; }, size, camTweenDuration)
                  .SetEase(camEaseZoomTween))
        .OnComplete([self, done = std::move(actionComplete)] {
            if (!self) return;
            // The flight changed the camera's size directly. Copying it to the controller makes
            // the settling zoom start from there instead of from the old zoom.
            if (self->camZoom) self->camZoom->zoom = self->Cam() ? self->Cam()->orthographicSize : 0;
            self->StopRoutine(self->zoom_);
            self->zoom_ = self->StartRoutine(self->ZoomCam(kZoomAfterSeconds, kZoomAfterFlight, [self] {
                if (self) self->SetButtonInteractable(true);
            }));
            // Runs when the settling zoom has only just begun, so the button is usually not
            // interactable yet.
            if (done) done();
        });
}

void Tut::ShowHand(bool isShow) {
    if (handEndLog) handEndLog->SetActive(isShow);
}

engine::Routine Tut::ZoomCam(float timeZoom, float endValue, std::function<void()> actionComplete) {
    float t = 0;
    while (t <= timeZoom) {
        t += engine::Time::deltaTime();
        if (camZoom) {
            // The fraction applies to the gap that remains, so the zoom closes faster than
            // linearly. From 5.5 to 7 over 1 s in steps of 0.25 s it reads 5.875, 6.4375, 6.859,
            // 7. The loop's last pass has t past timeZoom and a fraction of 1, so it lands on
            // endValue; a timeZoom of 0 gets there in one pass.
            camZoom->zoom +=
                engine::Mathf::Clamp01(timeZoom > 0 ? t / timeZoom : 1) * (endValue - camZoom->zoom);
            // While the pinch is locked its controller does not move the camera: the zoom is applied here.
            if (!camZoom->enabled())
                if (engine::Camera* cam = Cam()) cam->orthographicSize = camZoom->zoom;
        }
        co_await engine::NextFrame();
    }
    if (actionComplete) actionComplete();
}

// The map sorts its keys in ascending order, so the first entry is the nearest. Two objects at
// exactly the same distance share one key, and only one of them can be held.
engine::Ref<engine::Transform> Tut::DistanceItemMin() {
    if (_listDistance.empty()) return {};
    return _listDistance.begin()->second;
}

void Tut::ZoomCircleToObject(engine::Vec3 pos, float scale, float timeDuration,
                             std::function<void()> actionComplete) {
    if (!mash) {
        if (actionComplete) actionComplete();
        return;
    }
    mash->gameObject().SetActive(true);
    engine::Tween::Kill(*mash);
    // The position jumps at once; only the scale is animated.
    mash->SetPosition(pos);
    engine::Ref<Tut> self(this);
    engine::Tween::Scale(*mash, scale, timeDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, pos, done = std::move(actionComplete)] {
            if (!self) return;
            // The callback runs before the hand is placed and the step counted, so it still sees
            // the old _countStep.
            if (done) done();
            if (self->handEndLog) self->handEndLog->transform().SetPosition(pos);
            self->_countStep += 1;
        });
}

// An index outside the list leaves the present text standing.
void Tut::SetTextSlogan(int index) {
    if (txtSlogan && index >= 0 && size_t(index) < slogan.size()) txtSlogan->text = slogan[size_t(index)];
}

}  // namespace game

ENGINE_COMPONENT(game::Tut)
