// The example adventures compile cleanly through the whole compiler: every section kind,
// an include file and a shared message file, without a single key waited for.
#include <gtest/gtest.h>

#include "examples_fixture.h"

namespace sloom::test {
namespace {

TEST_F(Examples, TheCaveCompilesCleanly) {
    base_ = "CAVE";
    compile_example("CAVE.ADV");
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(compilation().groups_count, 27);
    EXPECT_EQ(compilation().objects_count, 6);
    EXPECT_EQ(file("CAVE.SL2").size(), 12u * 1465);
    EXPECT_EQ(file("CAVE.SL3").size(), 25u * 400);
    EXPECT_EQ(file("CAVE.SL4").size(), 6u * 24);
    EXPECT_EQ(header_lines(), (std::vector<std::string>{"12", lowered("CAVE0001"), " ", "E"}));
    // The tower door links to the second example by its name.
    const std::string link = " 539 \r\n 84 \r\n 79 \r\n 87 \r\n 69 \r\n 82 \r\n 32 \r\n 32 \r\n 32 \r\n";
    EXPECT_NE(file("CAVE.SL1").find(link), std::string::npos);
    // The locations come from the include file.
    EXPECT_EQ(record("CAVE.SL2", 1465, 12).substr(5, 20), stored("Tower door", 20));
    EXPECT_EQ(record("CAVE.SL2", 1465, 11).substr(0, 5), "25   ");
}

TEST_F(Examples, TheTowerWritesItsMessagesToTheSharedFile) {
    base_ = "TOWER";
    compile_example("TOWER.ADV");
    EXPECT_EQ(beeps(), 0);
    EXPECT_FALSE(file_exists("TOWER.SL3"));
    EXPECT_EQ(file("COMMON.SL3").size(), 52u * 400);
    EXPECT_EQ(record("COMMON.SL3", 400, 1).substr(0, 25), lowered("You cannot go that way.\r<"));
    EXPECT_EQ(header_lines(), (std::vector<std::string>{"12", lowered("TOWER001"), lowered("COMMON"), "C"}));
}

}  // namespace
}  // namespace sloom::test
