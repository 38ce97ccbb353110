/*
 * Runs parseCheckOptions on short command lines and checks the fields it fills or the UsageError
 * it throws. Accepted forms come first, then the limits of numbers and the combinations that are
 * refused.
 */
#include "check/check_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varmikon {
namespace {

// Gives the braced lists in the tests a vector to live in while the parser reads them through a
// span. The result owns its strings, so it can outlive that vector.
CheckOptions parsed(const std::vector<std::string>& arguments) {
  return parseCheckOptions(arguments);
}

TEST(CheckOptions, ValuesFollowTheirOptionOrStandAfterAnEqualsSign) {
  const CheckOptions options =
      parsed({"--data=base", "-v", "--csv", "group.csv", "a/OUT", "b/OUT"});
  EXPECT_EQ(options.dataFolder, "base");
  EXPECT_EQ(options.csvFile, "group.csv");
  EXPECT_TRUE(options.verbose);
  EXPECT_EQ(options.reports, (std::vector<std::string>{"a/OUT", "b/OUT"}));
  EXPECT_FALSE(options.answersFolder);
}

TEST(CheckOptions, DoubleDashEndsTheOptions) {
  // After "--" even the names of known options are reports, and "--data" no longer asks for a
  // value.
  const CheckOptions options = parsed({"--", "-v", "--data"});
  EXPECT_FALSE(options.verbose);
  EXPECT_EQ(options.reports, (std::vector<std::string>{"-v", "--data"}));
}

TEST(CheckOptions, ClassReplayTakesItsFolderAndNoReports) {
  EXPECT_EQ(parsed({"--answers", "group21"}).answersFolder, "group21");
  EXPECT_THROW(parsed({"--answers", "group21", "OUT"}), UsageError);
  EXPECT_THROW(parsed({"--answers"}), UsageError);
}

TEST(CheckOptions, HelpAndVersionNeedNothingElse) {
  EXPECT_TRUE(parsed({"--help"}).help);
  EXPECT_TRUE(parsed({"--version"}).version);
  // An empty command line fails because no report is named, not because of a bad option.
  EXPECT_THROW(parsed({}), UsageError);
  EXPECT_THROW(parsed({"-x", "OUT"}), UsageError);
}

TEST(CheckOptions, VariantsTakeACountAndASeed) {
  // The seed is UINT64_MAX, the largest value that the parser accepts.
  const CheckOptions options = parsed({"--variants", "30", "--seed=18446744073709551615"});
  EXPECT_EQ(options.variantCount, 30);
  EXPECT_EQ(options.seed, 18446744073709551615ull);
  EXPECT_FALSE(parsed({"--variants=1"}).seed);
  EXPECT_EQ(parsed({"--variants-file", "v.csv", "OUT"}).variantsFile, "v.csv");
}

TEST(CheckOptions, VariantsRefuseWhatTheyDoNotTake) {
  // The counts 0 and 1001 lie just outside the range 1 to 1000, and the long seed is one above
  // UINT64_MAX. "-3" is taken as the value of --variants and then fails on its dash.
  const std::vector<std::vector<std::string>> refused = {
      {"--variants", "0"},
      {"--variants", "1001"},
      {"--variants", "-3"},
      {"--variants", "3x"},
      {"--variants", "3", "--seed", "18446744073709551616"},
      {"--variants", "3", "OUT"},
      {"--variants", "3", "--answers", "group"},
      {"--seed", "5", "OUT"},
      {"--variants-file", "v.csv", "--answers", "group"},
      {"--variants-file", "v.csv"}};
  for (const auto& arguments : refused) {
    // The failure message prints two arguments, so each list above needs at least two.
    EXPECT_THROW(parsed(arguments), UsageError) << arguments[0] << " " << arguments[1];
  }
}

}  // namespace
}  // namespace varmikon
