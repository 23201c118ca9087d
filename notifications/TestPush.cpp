/*
 * Each handler makes one call into MyNotification, and only the callback query brings anything
 * back, as text for an optional label. The handlers share no other state and can run in any order;
 * the registrations at the end expose them by name.
 */
#include "notifications/TestPush.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "notifications/MyNotification.h"

namespace game {

void TestPush::Fields(engine::Fields& f) {
    f("textCallBack", textCallBack);
}

void TestPush::OnPushClick() {
    MyNotification::SendPush("This is tittle", "Day la mo ta cua noti", 5, false, "normal noti");
}

void TestPush::OnPushSpecialClick() {
    MyNotification::SendPush("This is tittle1", "Day la mo ta cua noti1", 5, true, "special noti");
}

void TestPush::OnCalcelDisplay() {
    MyNotification::CancelAllDisplayNotification();
}

void TestPush::OnCancelPlanNoti() {
    MyNotification::CancelAllScheduleNotification();
}

void TestPush::OnGetCallBack() {
    std::string callBack = MyNotification::GetNotificationCallback();
    // Without a label the callback is still fetched, but nothing is shown.
    if (textCallBack) textCallBack->text = "Call back: " + callBack;
}

}  // namespace game

ENGINE_COMPONENT(game::TestPush)
ENGINE_METHOD(game::TestPush, OnPushClick)
ENGINE_METHOD(game::TestPush, OnPushSpecialClick)
ENGINE_METHOD(game::TestPush, OnCalcelDisplay)
ENGINE_METHOD(game::TestPush, OnCancelPlanNoti)
ENGINE_METHOD(game::TestPush, OnGetCallBack)
