/*
 * Checks layer names, their numbers and the masks built from them, from the built-in names through
 * registration up to the last of 32 slots and a reset.
 */
#include "engine/runtime/Layers.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"

namespace {

using engine::Layers;

TEST(Layers, BuiltInNamesRegisteredNamesAndMasks) {
    engine::FakeClock clock;
    engine::Runtime runtime(clock);  // the names belong to its content
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Items"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(4), "Water");
    // An unnamed slot and a number past the last slot, 31, both give an empty name.
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::LayerToName(32), "");

    EXPECT_EQ(Layers::Register("Items"), 8);
    EXPECT_EQ(Layers::Register("Board"), 9);
    EXPECT_EQ(Layers::Register("Items"), 8);
    // The unknown name adds no bit: 1 + 32 + 256 = 289.
    EXPECT_EQ(Layers::GetMask("Default", "UI", "Items", "Nope"), (1u << 0) | (1u << 5) | (1u << 8));
    EXPECT_EQ(Layers::GetMask({"Board"}), 1u << 9);

    // Items and Board took 8 and 9, so these 22 names fill 10 to 31.
    for (int i = 0; i < 22; ++i) EXPECT_EQ(Layers::Register("L" + std::to_string(i)), 10 + i);
    EXPECT_EQ(Layers::Register("OneTooMany"), -1);  // every user slot is taken
    EXPECT_EQ(Layers::GetMask("L21"), 1u << 31);
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Items"), -1);
}

}  // namespace
