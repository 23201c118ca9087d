/*
 * Runs a prize wheel with free and advertisement-labelled spins a day and two reward sets, normal
 * and VIP. SpinUltility says which set applies and which spins remain; the counts themselves are
 * in the game record. A press takes one spin from the record, draws the reward by weight, and only
 * then turns the wheel to the segment already chosen. GrantResult pays it when the turn ends.
 * While spinning_ is set, neither another spin nor closing is accepted. When no spin is left, the
 * button's label shows a countdown to midnight, after which the counts are refreshed.
 */
#include "daily/PopupSpin.h"

#include <cmath>
#include <memory>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PopupController.h"
#include "core/TypeTask.h"
#include "daily/DailyTaskManager.h"
#include "daily/MidnightCountdown.h"
#include "daily/SpinUltility.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "level_screen/UIGame.h"
#include "rewards/Gift.h"
#include "rewards/PopupGetGift.h"
#include "services/AppInterstitialAdManager_Admob_Image.h"

namespace game {

namespace {
constexpr int kPicturedKinds = 4;  // LightBulb, Magnet, MagnifyingGlass, Coin

// One error line for a set that the wheel cannot show or draw from.
bool Fits(const std::vector<SpinReward>& set, size_t slots, const char* name) {
    // Logs the reason and returns false, so each check can report and leave in one statement.
    auto refuse = [name](const std::string& why) {
        engine::Log::Error("PopupSpin: reward set '", name, "' refused: ", why);
        return false;
    };
    if (set.size() != slots)
        return refuse(std::to_string(set.size()) + " segments for a wheel of " + std::to_string(slots));
    float total = 0;
    for (size_t i = 0; i < set.size(); ++i) {
        int kind = static_cast<int>(set[i].type);
        if (kind < 0 || kind >= kPicturedKinds)
            return refuse("segment " + std::to_string(i) + " has a kind with no picture");
        // Written as a negated comparison so that a NaN weight, for which every comparison is
        // false, is refused too. The test on the total works the same way.
        if (!(set[i].rate >= 0)) return refuse("segment " + std::to_string(i) + " has a negative weight");
        total += set[i].rate;
    }
    if (!(total > 0)) return refuse("no segment has a weight");
    return true;
}

// Each entry needs at least two numbers; a shorter one is skipped. A missing third or fourth
// number becomes 0, so {0.5, 1} gives the key {0.5, 1, 0, 0}.
engine::AnimationCurve ToCurve(const std::vector<std::vector<float>>& keys) {
    engine::AnimationCurve curve;
    for (const std::vector<float>& k : keys) {
        if (k.size() < 2) continue;
        curve.AddKey({k[0], k[1], k.size() > 2 ? k[2] : 0, k.size() > 3 ? k[3] : 0});
    }
    return curve;
}
}  // namespace

void PopupSpin::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("spinRewards", spinRewards);
    f("spinRewardsVip", spinRewardsVip);
    f("listRewardsSpin", listRewardsSpin);
    f("spriteGift", spriteGift);
    f("spinRoulette", spinRoulette);
    f("btnSpin", btnSpin);
    f("btnSpinText", btnSpinText);
    f("btnClose", btnClose);
    f("curve", curve);
    f("spinNormal", spinNormal);
    f("spinVip", spinVip);
}

void PopupSpin::Awake() {
    instance = engine::Ref<PopupSpin>(this);
    // Each set must have exactly one entry for each slot on the wheel. The results are kept, so
    // the button and the spin can test the set in use without checking it again.
    normalFits_ = Fits(spinRewards, listRewardsSpin.size(), "spinRewards");
    vipFits_ = Fits(spinRewardsVip, listRewardsSpin.size(), "spinRewardsVip");
}

void PopupSpin::OnEnable() {
    // The skeleton is chosen first because the idle animation plays on currentSpin. The spin count
    // is likewise updated before the button is drawn from it.
    SetCurrentSkeleton();
    SetStateAminStart("idle", true);
    SpinUltility::UpdateSpinCount();
    UpdateUISpin();
    if (SetInUseFits()) SetUiRewards(GetSpinRewards());
    if (btnClose && !closeClick_.Connected()) closeClick_ = btnClose->onClick.Connect([this] { Close(); });
}

bool PopupSpin::SetInUseFits() const {
    return SpinUltility::GetStateSpin() == StateSpin::SpinVip ? vipFits_ : normalFits_;
}

const std::vector<SpinReward>& PopupSpin::GetSpinRewards() const {
    return SpinUltility::GetStateSpin() == StateSpin::SpinVip ? spinRewardsVip : spinRewards;
}

void PopupSpin::SetCurrentSkeleton() {
    bool vip = SpinUltility::GetStateSpin() == StateSpin::SpinVip;
    currentSpin = vip ? spinVip : spinNormal;
    if (spinNormal) spinNormal->gameObject().SetActive(!vip);
    if (spinVip) spinVip->gameObject().SetActive(vip);
}

void PopupSpin::SetStateAminStart(const std::string& state, bool loop) {
    if (currentSpin) currentSpin->SetAnimation(0, state, loop);
}

void PopupSpin::SetUiRewards(const std::vector<SpinReward>& rewards) {
    for (size_t i = 0; i < rewards.size() && i < listRewardsSpin.size(); ++i) {
        engine::Ref<engine::Image> slot = listRewardsSpin[i];
        if (!slot) continue;
        slot->sprite = TypeGiftToSprite(rewards[i].type);
        // The amount is written to the slot's first child; a slot without children shows its
        // picture only.
        if (slot->transform().childCount() == 0) continue;
        if (auto* amount = slot->transform().GetChild(0)->gameObject().GetComponent<engine::Text>())
            amount->text = "x" + std::to_string(rewards[i].value);
    }
}

engine::Ref<engine::Sprite> PopupSpin::TypeGiftToSprite(TypesGit kind) const {
    int i = static_cast<int>(kind);
    if (i < 0 || i >= kPicturedKinds || size_t(i) >= spriteGift.size()) {
        engine::Log::Info("Error in popupChest ");
        return {};
    }
    return spriteGift[size_t(i)];
}

void PopupSpin::UpdateUISpin() {
    if (!btnSpin || !btnSpinText) return;
    auto* countdown = btnSpinText->gameObject().GetOrAddComponent<MidnightCountdown>();
    // The countdown writes to the same label as the texts below, so it has to stop first or its
    // next step would overwrite them.
    countdown->Stop();
    // A refused set disables the button whatever spins remain, and the label is left as it was.
    if (!SetInUseFits()) {
        btnSpin->interactable = false;
        return;
    }
    if (SpinUltility::AvailableFreeSpin()) {
        btnSpin->interactable = true;
        btnSpinText->text = "Free Spin";
    } else if (SpinUltility::AvailableAdSpin()) {
        btnSpin->interactable = true;
        btnSpinText->text = "Ads Spin " + std::to_string(SpinUltility::GetAdsSpinCount()) + "/2";
    } else {
        btnSpin->interactable = false;
        engine::Ref<engine::Text> label = btnSpinText;
        engine::Ref<PopupSpin> self(this);
        countdown->Run(
            [label](const std::string& t) {
                if (label) label->text = t;
            },
            [self] {
                if (self) self->Refresh();
            });
    }
}

// The allowance may have renewed (midnight, a return to the app).
void PopupSpin::Refresh() {
    SpinUltility::UpdateSpinCount();
    UpdateUISpin();
}

// Both directions refresh, on losing focus as well as on gaining it; the pause handler does the
// same.
void PopupSpin::OnApplicationFocus(bool) {
    Refresh();
}

void PopupSpin::OnApplicationPause(bool) {
    Refresh();
}

void PopupSpin::SpinButtonPressed() {
    // Refusing a set that does not fit also protects the draw: a set that fits is not empty, so
    // the index picked from it is valid.
    if (spinning_ || hiding() || !SetInUseFits()) return;
    GameData* data = DataManager::instance && DataManager::instance->gameData
                         ? DataManager::instance->gameData.get()
                         : nullptr;
    if (!data) return;
    // Free spins are used up before the others.
    if (SpinUltility::AvailableFreeSpin()) {
        if (auto screen = UIGame::Get()) screen->ReduceInterAdsTime(kReduceInterAdsSeconds);
        data->spinFreeCount -= 1;
    } else if (SpinUltility::AvailableAdSpin()) {
        auto popups = PopupController::Instance();
        // Leaving here, before the count is lowered, means that an offline press costs no spin.
        if (!popups || !popups->IsInternetAvailable()) return;
        data->spinAdCount -= 1;
    } else {
        return;
    }
    // The spin is taken and its time saved before the wheel moves, so closing the game in mid-turn
    // does not give it back.
    SpinUltility::SaveLastReceiveTimeAsPresent();
    SpinRoulette();
}

// Picks an index with a chance proportional to its weight. With weights 1, 3, 0, 6 and a draw of
// 0.35, value is 3.5; the running sums are 1 and then 4, which passes it, so the result is 1.
int PopupSpin::PickReward(const std::vector<SpinReward>& set, float draw) {
    float total = 0;
    for (const SpinReward& r : set) total += r.rate;
    const float value = draw * total;
    float running = 0;
    for (size_t i = 0; i < set.size(); ++i) {
        running += set[i].rate;
        // The strict comparison lets the loop pass over a zero weight, even with a draw of 0. With
        // a draw of 1 no sum exceeds the total, and the 0 after the loop is returned.
        if (running > value) return static_cast<int>(i);
    }
    return 0;
}

int PopupSpin::GetRandomReward() {
    // When randomValue is set it supplies the draw in place of the engine's generator, which lets
    // the outcome be fixed from outside.
    return PickReward(GetSpinRewards(), randomValue ? randomValue() : engine::Random::Value());
}

// Segments are 45 degrees apart and the 22.5 adds half a segment. Index 2 gives 90 - kTurnsBack +
// 22.5, that is 112.5 - kTurnsBack.
float PopupSpin::EndAngle(int index) {
    return static_cast<float>(45 * index - kTurnsBack) + 22.5f;
}

void PopupSpin::SpinRoulette() {
    if (auto audio = AudioSystem::Instance())
        audio->PlaySound(audio->Sfx(AudioSystem::kSfxSpin), transform().position(), 1,
                         engine::Random::Range(0.95f, 1.05f));
    if (btnClose) btnClose->interactable = false;
    const int index = GetRandomReward();
    // Keeping a copy of the reward means GrantResult pays what was drawn here, even if the set in
    // use changes during the turn.
    drawn_ = GetSpinRewards()[size_t(index)];
    spinning_ = true;
    SetStateAminStart("spinning", false);
    if (spinRoulette) {
        // Start from the wheel's angle within one turn, so every turn goes the whole way round.
        engine::Vec3 e = spinRoulette->localEulerAngles();
        // fmod keeps the sign of its input, hence the correction after it: -450 becomes -90 and
        // then 270.
        e.z = std::fmod(e.z, 360.0f);
        if (e.z < 0) e.z += 360;
        spinRoulette->SetLocalEulerAngles(e);
        engine::Ref<PopupSpin> self(this);
        auto turn = engine::Tween::LocalRotate(*spinRoulette, {0, 0, EndAngle(index)}, kTurnSeconds,
                                               engine::RotateMode::Beyond360);
        engine::AnimationCurve ease = ToCurve(curve);
        // An empty curve leaves the tween with its own default easing.
        if (!ease.empty()) turn.SetEase(ease);
        turn.OnComplete([self] {
            if (self) self->GrantResult();
        });
    } else {
        // Without a wheel there is no turn to wait for, so the reward is paid at once.
        GrantResult();
    }
    // Redraws the button from the lowered count. It may be interactable again during the turn, but
    // spinning_ still blocks a press.
    UpdateUISpin();
    DailyTaskManager::Report(TypeTask::UerSpin3Time);
}

void PopupSpin::GrantResult() {
    if (btnClose) btnClose->interactable = true;
    // Clearing the flag here lets the next spin or a close through.
    spinning_ = false;
    SetStateAminStart("idle", true);
    PopupGetGift::Claim({Gift(drawn_.type, drawn_.value)});
    if (auto screen = UIGame::Get()) screen->CheckRedNotifAtStart();
}

void PopupSpin::Close() {
    // Closing waits for the turn to end, since the drawn reward is paid only then.
    if (hiding() || closing_ || spinning_) return;
    closing_ = true;
    auto ads = AppInterstitialAdManager_Admob_Image::Instance();
    if (!ads) {
        Hide();
        return;
    }
    // One continuation for the close and the failure: whichever comes, the popup hides once.
    auto ran = std::make_shared<bool>(false);
    engine::Ref<PopupSpin> self(this);
    // The flag is held through a shared pointer because the callback is handed over twice; a bool
    // captured by value would be separate in each copy.
    auto hide = [self, ran] {
        if (*ran) return;
        *ran = true;
        if (self) self->Hide();
    };
    ads->ShowInterstitial(hide, nullptr, hide);
}

}  // namespace game

ENGINE_COMPONENT(game::PopupSpin)
ENGINE_METHOD(game::PopupSpin, SpinButtonPressed)
ENGINE_METHOD(game::PopupSpin, Close)
