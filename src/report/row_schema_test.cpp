#include "report/row_schema.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "report/section_schemas.h"

namespace varmikon {
namespace {

// The road's first surface row: AD .02, 13 °C, 1497 Pa, 85.905 % (printed 86.).
TEST(RowSchema, PrintsTheFieldsIntoTheirNamesAndBackInTheFormatsOrder) {
  PrintedSurfaceRow row;
  kSurfaceRowSchema.print(row,
                          std::array<FieldValue, 4>{0.02f, std::int32_t{13}, 1497.0f, 85.905f});
  EXPECT_EQ(row.AD, "  .02");
  EXPECT_EQ(row.surfaceDegrees, "13");
  EXPECT_EQ(row.E, "1497.");
  EXPECT_EQ(row.surfaceHumidity, "86.");
  EXPECT_EQ(kSurfaceRowSchema.columnsOf(row),
            (std::vector<std::string>{"  .02", "13", "1497.", "86."}));
}

// The results lines bind to the recorded report and the printed results by the same names.
TEST(RowSchema, ResultsLinesFillEitherRecord) {
  RecordedReport report;
  PrintedResults results;
  const std::array<FieldValue, 3> values{1.436782f, 1.509510f, -30.0f};
  kSanitaryResultsSchema<RecordedReport>.print(report, values);
  kSanitaryResultsSchema<PrintedResults>.print(results, values);
  EXPECT_EQ(report.RTR, "  1.437");
  EXPECT_EQ(results.RK, "  1.510");
  EXPECT_EQ(report.TN, results.TN);
}

TEST(RowSchema, ColumnsOfAnotherCountAreAFaultOfTheProgram) {
  PrintedSurfaceRow row;
  EXPECT_THROW(kSurfaceRowSchema.fill(row, {"  .02", "13"}), std::logic_error);
}

}  // namespace
}  // namespace varmikon
