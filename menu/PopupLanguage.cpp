/*
 * Lets the player pick a locale and remembers the choice. ChangeLocale checks the position, starts
 * the SetLocale routine, saves the position and redraws the markers, which read the saved value
 * and not the locale in use. The active flag spans the routine's wait and turns further presses
 * away until the routine is through.
 */
#include "menu/PopupLanguage.h"

#include "core/LoadSceneManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/SaveStore.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/text/Localization.h"

namespace game {

void PopupLanguage::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("btnClose", btnClose);
    f("toggles", toggles);
}

long long PopupLanguage::StoredIndex() {
    engine::OrderedJson stored = engine::SaveStore::Default().Load(LoadSceneManager::kLanguageKey);
    return stored.is_number_integer() ? stored.get<long long>() : 0;
}

void PopupLanguage::OnEnable() {
    ShowMarkers();
}

void PopupLanguage::Start() {
    if (btnClose) closeClick_ = btnClose->onClick.Connect([this] { Hide(); });
}

// A stored position beyond the markers lights none of them.
void PopupLanguage::ShowMarkers() {
    long long chosen = StoredIndex();
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]) toggles[i]->SetActive((long long)i == chosen);
}

void PopupLanguage::ChangeLocale(int localeID) {
    if (active) return;
    // Before the localisation is ready its list is not known yet: the markers stand for it.
    engine::Localization& localization = engine::Localization::Get();
    size_t count = localization.isInitialized() ? localization.locales().size() : toggles.size();
    // With 3 locales, 0 to 2 pass and 3 is refused.
    if (localeID < 0 || size_t(localeID) >= count) {
        engine::Log::Warning("PopupLanguage: language ", localeID, " is not one of the ", count,
                             " locales; nothing changed");
        return;
    }
    StartRoutine(SetLocale(localeID));
    engine::SaveStore::Default().Save(LoadSceneManager::kLanguageKey, localeID);
    // Must follow the save, because ShowMarkers reads the stored position back.
    ShowMarkers();
}

engine::Routine PopupLanguage::SetLocale(int localeID) {
    active = true;
    engine::AsyncOp ready = engine::Localization::Get().Initialize();
    co_await ready;
    // Looked up again after the wait, and skipped when the localisation no longer exists by then.
    if (engine::Localization* localization = engine::Localization::TryGet())
        localization->SelectLocale(localeID);
    active = false;
}

ENGINE_COMPONENT(PopupLanguage)
ENGINE_METHOD(PopupLanguage, ChangeLocale)

}  // namespace game
