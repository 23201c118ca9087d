#pragma once
// The progress of an event map's download: a percentage and a bar. The events screen opens it, hands
// GetProgressCallback to the download and hides it when the download ends.
#include <functional>

#include "core/Popup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class PopupDownloadContent : public Popup {
public:
    static inline engine::Ref<PopupDownloadContent> instance;  // the one made last

    engine::Ref<engine::Text> downloadPercentText;
    engine::Ref<engine::Slider> downloadProgressionSlider;  // 0 to 1

    // A report for this popup; one that arrives after the popup has gone does nothing.
    std::function<void(float)> GetProgressCallback();
    // percent: 0 to 1; the text shows it as a whole percentage ("46%").
    void UpdateDownloadPercent(float percent);

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
};

}  // namespace game
