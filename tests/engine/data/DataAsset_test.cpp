/*
 * Data assets are loaded from JSON files by resource path, and these tests check that each path
 * yields one shared instance and that bad files are reported in the log. The first test reads the
 * fixture content and changes state through one reference to see it through another. The second
 * also points the root at files it writes itself.
 */
#include "engine/data/DataAsset.h"

#include <gtest/gtest.h>

#include "DataTest.h"
#include "TestTypes.h"

namespace enginetest {

// An asset type without fields, needed only as the wrong class to ask for.
class OtherAsset : public engine::DataAsset {};

}  // namespace enginetest

// Used at global scope with the qualified name, which is why the namespace is closed above and
// opened again below.
ENGINE_ASSET(enginetest::OtherAsset)

namespace enginetest {
namespace {

using engine::DataAsset;
using engine::Resources;

// Resources belong to a runtime: the fixtures mounted on a fresh one.
using DataAssetTest = RuntimeTest;

TEST_F(DataAssetTest, OneInstancePerPathSharesItsState) {
    auto a = Resources::Load<TestCounter>("Events/OnWin");
    auto b = Resources::Load<TestCounter>("Events/OnWin.json");
    auto base = Resources::Load<DataAsset>("Events/OnWin");
    ASSERT_TRUE(a);
    // The path with and without ".json" means the same asset, and asking for the base class gives
    // that instance too.
    EXPECT_TRUE(a.SameAs(b));
    EXPECT_EQ(base.get(), a.get());
    EXPECT_EQ(a->TypeName(), "TestCounter");
    EXPECT_TRUE(a->loaded);
    EXPECT_EQ(a->step, 2);  // from "fields"
    a->Raise();
    // Raised through a with a step of 2, read through b.
    EXPECT_EQ(b->value, 2);

    // Fields at top level, and a reference to another asset: the same instance again.
    auto top = Resources::Load<TestCounter>("Events/Top");
    EXPECT_EQ(top->step, 5);
    EXPECT_TRUE(top->next.SameAs(a));
    EXPECT_EQ(top->next->value, 2);

    // Gives the instances loaded earlier, not new ones, with OnWin before Top.
    auto all = Resources::LoadAll<TestCounter>("Events");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].get(), a.get());
    EXPECT_EQ(all[1].get(), top.get());
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(DataAssetTest, UnknownTypesAndWrongClassesGiveNoneWithAnErrorLine) {
    EXPECT_FALSE(Resources::Load<TestCounter>("BadAssets/Bad"));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Has("BadAssets/Bad.json: unknown asset type 'Nope'"));

    log.Clear();
    EXPECT_FALSE(Resources::Load<OtherAsset>("Events/OnWin"));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Has("'Events/OnWin' is a enginetest::TestCounter, not a enginetest::OtherAsset"));

    log.Clear();
    TempDir dir;
    // Two separate faults: a text where step wants an integer, and an unknown key. Each gets its
    // own line, and the asset still loads with step at its default of 1.
    dir.Write("A.json", R"({"type": "TestCounter", "step": "two", "colour": 1})");
    dir.Write("Self.json", R"({"type": "TestCounter", "next": "Self"})");
    Resources::SetRoot(dir.Path());
    auto a = Resources::Load<TestCounter>("A");
    ASSERT_TRUE(a);  // loads with its defaults
    EXPECT_EQ(a->step, 1);
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(log.Has("A.json: field 'step': expected an integer"));
    EXPECT_TRUE(log.Has("A.json: unknown field 'colour'"));

    log.Clear();
    // The file names itself as next, so the reference is met while its own load is still running.
    // It stays empty with a log line instead of loading without end.
    auto self = Resources::Load<TestCounter>("Self");
    ASSERT_TRUE(self);
    EXPECT_FALSE(self->next);
    EXPECT_TRUE(log.Has("'Self' refers to itself while loading"));
    // The local folder is removed when the test ends, so the root goes back to the fixtures first.
    Resources::SetRoot(FixtureContent());
}

}  // namespace
}  // namespace enginetest
