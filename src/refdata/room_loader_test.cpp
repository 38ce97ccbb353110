#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/console.h"
#include "codepage/cp866.h"
#include "files/data_files.h"
#include "failure/run_end.h"
#include "terminal/testing/fake_terminal.h"
#include "files/testing/temp_folder.h"
#include "refdata/room_loader.h"
#include "refdata/testing/fixed_line.h"
#include "refdata/testing/loader_fixture.h"
#include "refdata/testing/reference_lines.h"

namespace varmikon {
namespace {

constexpr int kHeadingLines = kRoomHeadingLines;

std::string roomName(int number) { return "Помещение " + std::to_string(number); }
std::string roomCode(int number) { return "КОД-" + std::to_string(number); }


// A data line whose values follow from the room number: the temperature without its point,
// the humidity with it, the vapour pressure in all four columns.
std::string roomLine(int n) {
  return varmikon::roomLine({roomCode(n), roomName(n), std::to_string(10 + n % 15),
                             std::to_string(40 + n) + ".", std::to_string(n % 3 + 1),
                             std::to_string(1000 + n)});
}

class RoomLoaderTest : public LoaderFixture {
 protected:
  RoomLoaderTest() : LoaderFixture("BASE2", 2) {
    for (int i = 1; i <= kHeadingLines; ++i) lines.push_back("  heading " + std::to_string(i));
    for (int n = 1; n <= RoomTable::kCount; ++n) lines.push_back(roomLine(n));
  }

  std::string& dataLine(int number) { return lines.at(kHeadingLines + number - 1); }
  void runLoader(Console&, DataFiles& read) override { loadRooms(table, read); }

  RoomTable table;
};

TEST_F(RoomLoaderTest, EveryRoomGetsTheValuesOfItsColumns) {
  load();
  for (int n = 1; n <= RoomTable::kCount; ++n) {
    const Room& room = table.at(n);
    SCOPED_TRACE(n);
    EXPECT_EQ(room.code, stored(roomCode(n), 12));
    EXPECT_EQ(room.name, stored(roomName(n), 37));
    EXPECT_FLOAT_EQ(room.indoorTemp, static_cast<float>(10 + n % 15));
    EXPECT_FLOAT_EQ(room.indoorHumidity, static_cast<float>(40 + n));
    EXPECT_EQ(room.humidityRegime, n % 3 + 1);
    EXPECT_FLOAT_EQ(room.vapourPressure, static_cast<float>(1000 + n));
  }
}

TEST_F(RoomLoaderTest, FirstDataLineIsLine10WhateverTheHeadingHolds) {
  for (int i = 0; i < kHeadingLines; ++i) {
    lines[static_cast<size_t>(i)] = i % 2 == 1 ? std::string() : roomLine(90 + i);
  }
  load();
  EXPECT_EQ(table.at(1).name, stored(roomName(1), 37));
  EXPECT_FLOAT_EQ(table.at(1).vapourPressure, 1001.0f);
  EXPECT_EQ(table.at(28).name, stored(roomName(28), 37));
}

TEST_F(RoomLoaderTest, LinesAfterLine37AreNeverRead) {
  lines.push_back(roomLine(29));
  lines.push_back("  ????????????  ?????????????????????????????????????   ???    ???       ?");
  load();
  EXPECT_EQ(table.at(28).name, stored(roomName(28), 37));
  EXPECT_FLOAT_EQ(table.at(28).vapourPressure, 1028.0f);
}

struct ShortLineCase {
  size_t length;
  int regime;
  float vapourPressure;
};

TEST_F(RoomLoaderTest, LineEndingBeforeColumn90GivesVapourPressureZero) {
  const ShortLineCase cases[] = {{93, 3, 1002.0f}, {91, 3, 10.0f}, {89, 3, 0.0f}, {73, 0, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    dataLine(2) = roomLine(2).substr(0, c.length);
    folder.write("BASE2", crlfFile(lines));
    loadRooms(table, files);
    EXPECT_EQ(table.at(2).humidityRegime, c.regime);
    EXPECT_FLOAT_EQ(table.at(2).vapourPressure, c.vapourPressure);
    EXPECT_FLOAT_EQ(table.at(2).indoorTemp, 12.0f);
  }
}

struct NumberColumnsCase {
  const char* temp;      // columns 57-59
  const char* pressure;  // columns 90-93
  float expectedTemp;
  float expectedPressure;
};

TEST_F(RoomLoaderTest, WholeNumbersWithAndWithoutTheirPoint) {
  const NumberColumnsCase cases[] = {
      {"20.", "1285", 20.0f, 1285.0f}, {" 20", "929.", 20.0f, 929.0f},
      {" -5", " 842", -5.0f, 842.0f},   {"   ", "    ", 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.temp);
    dataLine(3) = FixedLine(roomLine(3)).at(57, c.temp).at(90, c.pressure);
    folder.write("BASE2", crlfFile(lines));
    loadRooms(table, files);
    EXPECT_FLOAT_EQ(table.at(3).indoorTemp, c.expectedTemp);
    EXPECT_FLOAT_EQ(table.at(3).vapourPressure, c.expectedPressure);
  }
}

TEST_F(RoomLoaderTest, SecondCallReadsTheChangedFileAfresh) {
  load();
  dataLine(2) = FixedLine(roomLine(2)).at(17, "Кухня               ");
  dataLine(28) = FixedLine(roomLine(28)).endingAt(93, "1454");
  load();
  EXPECT_EQ(table.at(2).name, stored("Кухня", 37));
  EXPECT_FLOAT_EQ(table.at(28).vapourPressure, 1454.0f);
}

}  // namespace
}  // namespace varmikon
