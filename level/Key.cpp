#include "level/Key.h"

#include <memory>

#include "core/DataManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "level/SpawnManager.h"
#include "level_screen/UIGame.h"

namespace game {

namespace {
const char* const kKeyPop = "Particles/KeyPop";
constexpr float kBounceScale = 1.3f, kBounceSeconds = 0.2f;  // the icon's scale up, then back to 1

// Rides on a key's flying particle and adds the key exactly once: when the particle arrives, or at once
// when the flight is cut short (particle destroyed, scene unloaded, app quitting before the save). A save
// during the flight has already added it; the landing then only refreshes the counter.
class KeyArrival : public engine::Component {
public:
    std::shared_ptr<SpawnManager::KeyInFlight> credit;

    void Count() {
        if (counted_) return;
        counted_ = true;
        if (engine::Ref<DataManager> data = DataManager::instance) {
            const bool credited = credit && credit->credited;
            if (credit) credit->credited = true;
            data->SetKey(data->Key() + (credited ? 0 : 1));
        }
        engine::Ref<UIGame> ui = UIGame::instance;
        if (!ui || !ui->imgKey || engine::Runtime::Current().quitting()) return;
        engine::Transform& icon = ui->imgKey->transform();
        engine::Tween::NewSequence(icon)
            .Append(engine::Tween::Scale(icon, kBounceScale, kBounceSeconds))
            .Append(engine::Tween::Scale(icon, 1.0f, kBounceSeconds));
    }

protected:
    void OnDestroy() override { Count(); }
    void OnApplicationQuit() override { Count(); }

private:
    bool counted_ = false;
};
}  // namespace

void Key::OnClick() {
    if (gameObject().IsDestroyRequested()) return;  // a second tap in the frame of the first
    std::shared_ptr<SpawnManager::KeyInFlight> credit;
    if (SpawnManager* spawner = SpawnManager::instance.get()) credit = spawner->KeyTaken(id);
    engine::Ref<UIGame> ui = UIGame::instance;
    auto arrival = std::make_shared<engine::Ref<KeyArrival>>();
    engine::Ref<engine::GameObject> flying;
    if (ui && ui->imgKey)
        flying = ui->RunParticleCoin(ui->imgKey->transform(), transform().position(),
                                     engine::Resources::Load<engine::Template>(kKeyPop), [arrival] {
                                         if (*arrival) (*arrival)->Count();
                                     });
    if (flying) {
        *arrival = engine::Ref<KeyArrival>(flying->AddComponent<KeyArrival>());
        (*arrival)->credit = credit;
    } else if (engine::Ref<DataManager> data = DataManager::instance) {
        if (credit) credit->credited = true;
        data->SetKey(data->Key() + 1);  // nowhere to fly to
    }
    engine::Destroy(&gameObject());
}

void Key::Fields(engine::Fields& f) {
    f("id", id);
}

}  // namespace game

ENGINE_COMPONENT(game::Key)
