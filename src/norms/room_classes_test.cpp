/*
 * Checks how a room number leads to a building type and a room group, and how the room group and a
 * construction type lead to the normative temperature difference. Valid inputs run as
 * parameterized cases, while numbers just outside the tables are tried in plain tests that expect
 * std::out_of_range. Expected values are written out rather than computed, so moving a bound or
 * changing a table entry in the code must be matched here.
 */
#include "norms/room_classes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "codepage/testing/case_name.h"
#include "norms/temperature_difference.h"

namespace varmikon {
namespace {

struct RoomCase {
  int roomNumber;
  int buildingType;
  int roomGroup;
};

class RoomClasses : public testing::TestWithParam<RoomCase> {};

TEST_P(RoomClasses, BuildingTypeAndGroupByThePlaceOfTheRoom) {
  EXPECT_EQ(buildingTypeOf(GetParam().roomNumber), GetParam().buildingType);
  EXPECT_EQ(roomGroupOf(GetParam().roomNumber), GetParam().roomGroup);
}

// Both ends of every building type and every group: the two divisions cross, rooms 7 and 8
// are public buildings of group 1, 16 to 18 public ones of group 3.
INSTANTIATE_TEST_SUITE_P(Bounds, RoomClasses,
                         testing::Values(RoomCase{1, 1, 1}, RoomCase{3, 1, 1}, RoomCase{4, 2, 1},
                                         RoomCase{6, 2, 1}, RoomCase{7, 3, 1}, RoomCase{8, 3, 1},
                                         RoomCase{9, 3, 2}, RoomCase{15, 3, 2}, RoomCase{16, 3, 3},
                                         RoomCase{18, 3, 3}, RoomCase{19, 4, 3},
                                         RoomCase{28, 4, 3}),
                         [](const auto& info) { return caseName("Room", info.param.roomNumber); });

// The parameterized cases run under the suite name Bounds/RoomClasses, so this plain test does not
// share a suite with their fixture; a filter on RoomClasses.* selects only this one.
TEST(RoomClasses, RoomOutsideTheTableIsRefused) {
  // Both functions call the same range check, so one is tried just below room 1 and the other just
  // past room 28.
  EXPECT_THROW(buildingTypeOf(0), std::out_of_range);
  EXPECT_THROW(roomGroupOf(29), std::out_of_range);
}

struct DtCase {
  int roomGroup;
  int constructionType;
  float dt;
};

class NormativeDt : public testing::TestWithParam<DtCase> {};

TEST_P(NormativeDt, ByRoomGroupAndConstructionType) {
  // Exact comparison of floats holds because the function returns a stored constant without
  // arithmetic, and 4.5 and 2.5 are exact in binary.
  EXPECT_EQ(normativeDt(GetParam().roomGroup, GetParam().constructionType), GetParam().dt);
}

// The whole table: group 1 gives 4, 3, 2 for wall, roof and floor; group 2 4.5, 4, 2.5;
// group 3 8, 7, 2.5.
INSTANTIATE_TEST_SUITE_P(Table, NormativeDt,
                         testing::Values(DtCase{1, 1, 4.0f}, DtCase{1, 2, 3.0f}, DtCase{1, 3, 2.0f},
                                         DtCase{2, 1, 4.5f}, DtCase{2, 2, 4.0f}, DtCase{2, 3, 2.5f},
                                         DtCase{3, 1, 8.0f}, DtCase{3, 2, 7.0f},
                                         DtCase{3, 3, 2.5f}),
                         [](const auto& info) {
                           return caseName("Group", info.param.roomGroup, "Type",
                                           info.param.constructionType);
                         });

TEST(NormativeDt, IndexOutsideTheTableIsRefused) {
  // Index 0 becomes -1 and then the largest size_t, so the upper bound check of at() refuses it
  // just as it refuses 4.
  EXPECT_THROW(normativeDt(0, 1), std::out_of_range);
  EXPECT_THROW(normativeDt(4, 1), std::out_of_range);
  EXPECT_THROW(normativeDt(1, 0), std::out_of_range);
  EXPECT_THROW(normativeDt(1, 4), std::out_of_range);
}

}  // namespace
}  // namespace varmikon
