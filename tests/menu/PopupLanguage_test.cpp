/*
 * Opens the language popup in a running game and checks that one press changes the stored choice,
 * the markers, the selected locale and the visible texts. Each Launch holds a whole game over a
 * data folder owned by the fixture, so a second Launch on the same folder acts as a restart. The
 * stored position and the markers are read right after a press, while the selected locale is read
 * two frames later, because the change takes effect over the following frames.
 */
#include "menu/PopupLanguage.h"

#include <gtest/gtest.h>

#include <string>

#include "core/LoadSceneManager.h"
#include "core/PopupController.h"
#include "engine/data/SaveStore.h"
#include "engine/data/UserData.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "support/OfflineEndpoints.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace {

using engine_tests::TestApp;
using game::PopupName;

// One launch of the game over a data folder that outlives it, opened as far as its start-up's first
// second (the localisation is ready, the start-up bar still runs).
class Launch {
public:
    explicit Launch(const std::string& dataDir) {
        // The member app is already built when this body runs, so the folder is redirected after
        // the app's own set-up and before the first scene loads from it.
        engine::UserData::Get().SetFolder(dataDir);
        EXPECT_TRUE(app.LoadFirstScene());
        app.RunFor(1);
    }
    engine::Transform* OpenLanguages() {
        game::PopupController::Instance()->ShowPopup(PopupName::PopupLanguage, false, 0);
        app.RunFor(0.6);
        return game::PopupController::Instance()->transform().Find("PopupLanguage(Clone)");
    }
    // The shown markers' locale codes, as one text ("fr").
    std::string Marked(engine::Transform& popup) {
        // Codes are joined without a separator, so two markers shown at once would give "enfr" and
        // fail the comparison with a single code.
        std::string shown;
        for (const auto& locale : engine::Localization::Get().locales())
            if (popup.Find("Panel/Btn" + locale.code + "/Marker")->gameObject().activeSelf())
                shown += locale.code;
        return shown;
    }
    std::string Selected() { return engine::Localization::Get().selectedLocale().code; }
    engine::OrderedJson Stored() {
        return engine::SaveStore::Default().Load(game::LoadSceneManager::kLanguageKey);
    }

    TestApp app{HO_CONTENT_DIR};
};

class PopupLanguageTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so data exists here although it is declared below,
    // and the endpoints are in place before a Launch uses the folder.
    PopupLanguageTest() { engine_tests::WriteOfflineEndpoints(data.path()); }
    engine_tests::TempFolder data;
};

TEST_F(PopupLanguageTest, TheChoiceChangesEveryTextAtOnceAndSurvivesARestart) {
    {
        // The block ends the first game before the second one starts on the same folder.
        Launch first(data.path());
        engine::Transform* popup = first.OpenLanguages();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(first.Marked(*popup), "en");  // a fresh install
        EXPECT_EQ(first.Selected(), "en");
        auto* title = popup->Find("Panel/Ribbon/Title")->gameObject().GetComponent<engine::Text>();
        EXPECT_EQ(title->text, "Language");

        ASSERT_TRUE(first.app.Click("PopupLanguage/Panel/Btnfr"));
        // What is stored is the position in the locale list, not the code: French is 1 and
        // Spanish, further down, is 2.
        EXPECT_EQ(first.Stored(), 1);
        EXPECT_EQ(first.Marked(*popup), "fr");
        first.app.RunFrames(2);
        EXPECT_EQ(first.Selected(), "fr");
        EXPECT_EQ(title->text, "Langue");
    }
    Launch second(data.path());
    EXPECT_EQ(second.Selected(), "fr");
    engine::Transform* popup = second.OpenLanguages();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(second.Marked(*popup), "fr");
    EXPECT_EQ(popup->Find("Panel/Ribbon/Title")->gameObject().GetComponent<engine::Text>()->text, "Langue");
}

TEST_F(PopupLanguageTest, APositionOutsideTheListIsRefusedAndASecondPressWaitsForTheFirst) {
    Launch run(data.path());
    engine::Transform* popup = run.OpenLanguages();
    ASSERT_NE(popup, nullptr);
    auto* languages = popup->gameObject().GetComponent<game::PopupLanguage>();
    // With three languages the positions are 0 to 2, so 3 is the first one past the end and -1 the
    // last one before the start. A refusal must also leave active false, or the valid change below
    // would be ignored.
    for (int refused : {3, -1, 1000}) {
        languages->ChangeLocale(refused);
        EXPECT_TRUE(run.Stored().is_null()) << refused;
        EXPECT_FALSE(languages->active);
    }
    EXPECT_TRUE(
        run.app.log().Contains(engine::LogLevel::Warning, "PopupLanguage: language 3 is not one of the 3"));
    run.app.RunFrames(2);
    EXPECT_EQ(run.Selected(), "en");
    EXPECT_EQ(run.Marked(*popup), "en");

    // Two presses before the change took effect: the first one wins.
    languages->ChangeLocale(2);
    languages->ChangeLocale(1);
    EXPECT_EQ(run.Stored(), 2);
    run.app.RunFrames(2);
    EXPECT_EQ(run.Selected(), "es");
    EXPECT_FALSE(languages->active);
    EXPECT_EQ(run.Marked(*popup), "es");
}

}  // namespace
