#include "notation/format_walk.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace varmikon {
namespace {

// Writes down each visit as a short token: b3 (blanks), 'T' (text), / (new line), I#0
// (field with its value's index); stops at the field whose index reaches `stopAt`.
struct Recorder {
  size_t stopAt = 1000;
  std::string visits;

  // Appended piece by piece: GCC 12 misreads "b" + std::string as an overlapping copy.
  void blanks(int count) {
    visits += 'b';
    visits += std::to_string(count);
    visits += ' ';
  }
  bool text(std::string_view text) {
    visits += '\'';
    visits += text;
    visits += "' ";
    return true;
  }
  bool newLine() {
    visits += "/ ";
    return true;
  }
  bool field(const FormatItem& item, size_t index) {
    if (index >= stopAt) {
      visits += "stop ";
      return false;
    }
    const char code = item.kind == FormatItem::Kind::Integer ? 'I'
                      : item.kind == FormatItem::Kind::Real  ? 'F'
                                                             : 'A';
    visits += code;
    visits += '#';
    visits += std::to_string(index);
    visits += ' ';
    return true;
  }
};

struct WalkCase {
  const char* format;
  size_t values;
  const char* visits;
  bool complete;
};

TEST(FormatWalk, VisitsItemsRepeatsAndReversionsInOrder) {
  const WalkCase cases[] = {
      {R"("H", 2X, I3, /, F5.1)", 2, "'H' b2 I#0 / F#1 ", true},
      {"2(1X, A2), I1", 3, "b1 A#0 b1 A#1 I#2 ", true},
      // Values left over: a new line, then the last group again, then what follows it.
      {R"("H", 2(1X, I1), "T")", 5,
       "'H' b1 I#0 b1 I#1 'T' / b1 I#2 b1 I#3 'T' / b1 I#4 b1 stop ", false},
      // Without a group the format starts again from the beginning.
      {R"("<", I2)", 2, "'<' I#0 / '<' I#1 ", true},
      // Fewer values than fields: the walk stops at the first field without one.
      {"I1, 3X, I1", 1, "I#0 b3 stop ", false},
      {R"(/, "A")", 0, "/ 'A' ", true},
  };
  for (const WalkCase& c : cases) {
    const LineFormat format(c.format);
    Recorder recorder{c.values, {}};
    FormatWalk walk(format, recorder);
    EXPECT_EQ(walk.forValues(c.values), c.complete) << c.format;
    EXPECT_EQ(recorder.visits, c.visits) << c.format;
  }
}

TEST(FormatWalk, OnePassIgnoresValuesLeftOver) {
  const LineFormat format("2(I1, 1X)");
  Recorder recorder;
  FormatWalk walk(format, recorder);
  EXPECT_TRUE(walk.once());
  EXPECT_EQ(recorder.visits, "I#0 b1 I#1 b1 ");
  EXPECT_EQ(walk.fieldsVisited(), 2u);
}

TEST(FormatWalk, ValuesNoPassCanTakeAreProgrammingErrors) {
  const LineFormat withoutFields(R"("TEXT")");
  Recorder first;
  EXPECT_THROW(FormatWalk(withoutFields, first).forValues(1), std::logic_error);
  const LineFormat revertsToText(R"(I2, ("x"))");
  Recorder second;
  EXPECT_THROW(FormatWalk(revertsToText, second).forValues(2), std::logic_error);
}

}  // namespace
}  // namespace varmikon
