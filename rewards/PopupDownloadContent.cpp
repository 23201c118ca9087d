/*
 * Shows download progress that is pushed in from outside. The function from GetProgressCallback
 * tests its reference to the popup and forwards each report to UpdateDownloadPercent.
 */
#include "rewards/PopupDownloadContent.h"

#include <cmath>
#include <string>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace game {

void PopupDownloadContent::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("downloadPercentText", downloadPercentText);
    f("downloadProgressionSlider", downloadProgressionSlider);
}

void PopupDownloadContent::Awake() {
    instance = engine::Ref<PopupDownloadContent>(this);
}

std::function<void(float)> PopupDownloadContent::GetProgressCallback() {
    engine::Ref<PopupDownloadContent> self(this);
    return [self](float percent) {
        if (self) self->UpdateDownloadPercent(percent);
    };
}

void PopupDownloadContent::UpdateDownloadPercent(float percent) {
    // Rounded to the nearest whole number: 0.456 reads "46%", while the bar gets 0.456 itself. The
    // value is not clamped here.
    if (downloadPercentText)
        downloadPercentText->text = std::to_string(std::lround(double(percent) * 100)) + "%";
    if (downloadProgressionSlider) downloadProgressionSlider->SetValue(percent);
}

ENGINE_COMPONENT(PopupDownloadContent)

}  // namespace game
