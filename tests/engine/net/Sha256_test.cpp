/*
 * Checks the SHA-256 helpers against known digests, and that hashing a file in pieces equals
 * hashing its bytes at once.
 */
#include "engine/net/Sha256.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"

namespace {

TEST(Sha256, KnownDigestsOfBytesAndOfTheSameBytesInAFile) {
    EXPECT_EQ(engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    engine_tests::TempFolder folder;
    const std::string path = folder / "big.bin";
    std::string bytes(200 * 1024, 'x');  // more than one read buffer
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the file is hashed.
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(engine::Sha256HexOfFile(path), engine::Sha256Hex(bytes));
    EXPECT_EQ(engine::Sha256HexOfFile(folder / "missing.bin"), std::nullopt);
}

}  // namespace
