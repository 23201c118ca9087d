/*
 * Mounts content folders on a runtime and checks the scenes that come out of them: the fixture
 * folder for the good path, a temporary one for the failures. Mounting supplies the scene list and
 * the layer names, and only then can a scene be loaded, by index or by name. The Calls() list and
 * the captured log both accumulate, so they are cleared wherever a step has to be judged alone.
 */
#include "engine/data/Content.h"

#include <gtest/gtest.h>

#include "DataTest.h"
#include "TestTypes.h"
#include "engine/runtime/Layers.h"

namespace enginetest {
namespace {

using engine::GameObject;

class ContentTest : public RuntimeTest {};

TEST_F(ContentTest, ScenesBuildFromTheirTemplates) {
    ASSERT_TRUE(engine::MountContent(runtime, FixtureContent()));
    EXPECT_EQ(runtime.buildScenes(), (std::vector<std::string>{"SceneOne", "SceneTwo"}));
    EXPECT_GE(engine::Layers::NameToLayer("Items"), 8);
    EXPECT_GE(engine::Layers::NameToLayer("Board"), 8);

    Calls().clear();
    ASSERT_TRUE(runtime.LoadFirstScene(0));
    auto roots = runtime.activeScene()->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name, "Root");  // scene roots keep their names
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake root", "OnEnable root"}));
    // A reference from one root to another.
    EXPECT_EQ(roots[1]->GetComponent<TestLink>()->target.get(), roots[0]->GetComponent<TestProbe>());
    EXPECT_EQ(roots[1]->layer, engine::Layers::NameToLayer("Board"));

    auto op = runtime.LoadSceneAsync("SceneTwo");
    // The load completes over frames, so up to three are run; the bound makes a load that never
    // finishes fail the assert below instead of hanging.
    for (int i = 0; i < 3 && !op->isDone(); ++i) Frame();
    ASSERT_TRUE(op->isDone());
    roots = runtime.activeScene()->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name, "SceneCoin");
    auto* shine = roots[0]->transform().Find("Shine")->gameObject().GetComponent<TestProbe>();
    EXPECT_EQ(roots[0]->GetComponent<TestLink>()->target.get(), shine);
    EXPECT_EQ(log.ErrorCount(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
}

TEST_F(ContentTest, AMissingSceneListOrTemplateIsAnErrorLine) {
    TempDir dir;
    EXPECT_FALSE(engine::MountContent(runtime, dir.Path()));
    EXPECT_TRUE(log.Has("BuildSettings.json: cannot open the file"));

    log.Clear();
    dir.Write("Scenes/BuildSettings.json", R"({"scenes": ["Gone", "../Up"]})");
    ASSERT_TRUE(engine::MountContent(runtime, dir.Path()));
    EXPECT_TRUE(runtime.LoadFirstScene(0));  // builds empty
    EXPECT_TRUE(log.Has("Content: no scene template Scenes/Gone.json"));
    log.Clear();
    // Index 1 is "../Up". The log was cleared just before, so the refusal must come from loading
    // this scene, not from mounting.
    auto op = runtime.LoadSceneAsync(1);
    Frame();
    EXPECT_TRUE(log.Has("refused name '../Up'"));
    // The root is static, while dir is deleted at the end of this scope.
    engine::Resources::SetRoot(FixtureContent());
}

}  // namespace
}  // namespace enginetest
