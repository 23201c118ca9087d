/*
 * Sends the player to the store page built by StoreSettings and plays a button sound; neither step
 * hides the popup, so the rate button can be pressed again until exit is used.
 */
#include "rewards/PopupRate.h"

#include "core/AudioSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "rewards/StoreSettings.h"

namespace game {

void PopupRate::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("btnRate", btnRate);
    f("btnExit", btnExit);
}

void PopupRate::Start() {
    if (btnRate) rateClick_ = btnRate->onClick.Connect([this] { RateApp(); });
    if (btnExit) exitClick_ = btnExit->onClick.Connect([this] { Hide(); });
}

void PopupRate::RateApp() {
    // Presses during the hide are ignored.
    if (hiding()) return;
    std::string address = StoreSettings::StorePage();
    if (address.empty())
        engine::Log::Error("PopupRate: no store page is set");
    else
        engine::Device::Get().OpenURL(address);
    // The sound plays with or without a store page; its last argument is drawn anew per press,
    // between 0.95 and 1.05.
    if (auto audio = AudioSystem::Instance())
        audio->PlaySound(audio->Sfx(AudioSystem::kSfxButton), transform().position(), 1,
                         engine::Random::Range(0.95f, 1.05f));
}

ENGINE_COMPONENT(PopupRate)

}  // namespace game
