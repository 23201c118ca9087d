#pragma once
// The base of the scripted tutorials on the level screen's overlay: it blocks the player's input while
// a tutorial leads and gives it back at the end, flies and zooms the camera, closes a cut-out highlight
// onto a point, shows a hand and a slogan, and offers one tap target (`btn`). Every tutorial is a
// component of the one overlay object; it ends by deactivating the overlay, and only one runs at a time.
//
// Positions handed to the highlight, the hand and the camera are world positions.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/touch/DragCamera.h"
#include "engine/touch/PinchZoomCamera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/Text.h"
#include "level_screen/CameraInputLock.h"

namespace game {

class GameData;

class Tut : public engine::Component {
public:
    static constexpr float kCameraZ = -25;         // the camera's depth after a flight
    static constexpr float kZoomAboveMin = 1.5f;   // world units over the pinch's smallest zoom
    static constexpr float kZoomAfterFlight = 7;   // orthographic size the flight settles at
    static constexpr float kZoomAfterSeconds = 1;  // seconds of that settling zoom

    engine::Ref<engine::Transform> mash;  // the cut-out; its uniform scale is the opening, 1 the whole view
    std::map<float, engine::Ref<engine::Transform>> _listDistance;  // objects by distance to the camera
    engine::Ref<engine::Camera> _camera;                            // empty: the main camera
    engine::Ref<engine::PinchZoomCamera> camZoom;
    engine::Ref<engine::DragCamera> camPan;
    float scaleOut = 0.3f, scaleIn = 0.08f;
    float timeScaleOut = 0.5f, timeScaleIn = 0.5f;  // seconds
    float camTweenDuration = 1;                     // seconds
    int _countStep = 0;                             // +1 each time a highlight move ends
    engine::Ease camEaseMoveTween = engine::Ease::OutQuad;
    engine::Ease camEaseZoomTween = engine::Ease::OutQuad;
    engine::Ref<engine::Button> btn;  // the tutorial's one tap target
    engine::Ref<engine::GameObject> handEndLog;
    engine::Ref<engine::FadingGroup> uiGame;  // the level screen's interface
    engine::Ref<engine::Text> txtSlogan;
    engine::Ref<engine::GameObject> touch;  // the map's touch input
    std::vector<std::string> slogan;

    // Gives the input back and ends: the overlay goes, the hand hides, the cut-out opens fully, and the
    // tutorial's running camera and highlight moves stop. The component stays enabled.
    virtual void OutTut();
    // Flies the camera to pos, zooming in on the way; then the settling zoom runs and makes `btn`
    // interactable at its end, and actionComplete runs at once.
    virtual void MoveCamToPos(engine::Vec3 pos, std::function<void()> actionComplete);
    virtual void ShowHand(bool isShow);
    // camZoom's target follows endValue over timeZoom seconds; then actionComplete runs.
    virtual engine::Routine ZoomCam(float timeZoom, float endValue, std::function<void()> actionComplete);
    // The object stored under the smallest distance; none when the list is empty.
    virtual engine::Ref<engine::Transform> DistanceItemMin();
    // The cut-out moves to pos and scales to scale, linear, over timeDuration; at its end actionComplete
    // runs, the hand goes to pos, and _countStep rises by one.
    virtual void ZoomCircleToObject(engine::Vec3 pos, float scale, float timeDuration,
                                    std::function<void()> actionComplete);
    void SetTextSlogan(int index);

    // The input block is in force: this tutorial took the map's touch, the drag and the screen's taps.
    bool blocking() const { return cameraHeld_; }

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    // Runs at the component's first start, once per level scene; the base blocks the input.
    virtual void FirstStart();
    void BlockInput();
    // One camera lock shared with the boosters: taken at most once, given back by ReleaseCamera.
    void HoldCamera();
    void ReleaseCamera();
    engine::Camera* Cam();
    // The live save record; none before it is loaded.
    static GameData* Record();
    // Binds btn to fn alone.
    void BindButton(std::function<void()> fn);
    void SetButtonInteractable(bool on);

private:
    engine::Ref<CameraInputLock> lock_;
    bool cameraHeld_ = false;
    engine::Sequence flight_;
    engine::RoutineHandle zoom_;
    engine::Connection click_;
};

}  // namespace game
