#include "variants/variant_hold.h"

#include <gtest/gtest.h>

#include "check/testing/example_reports.h"
#include "codepage/cp866.h"
#include "review/report_check.h"
#include "variants/testing/variant_answers.h"
#include "variants/variant_draw.h"

namespace varmikon {
namespace {

const ReferenceData& shippedData() {
  static const ReferenceData data = readReferenceData(VARMIKON_DATA_DIR);
  return data;
}

struct TitleCase {
  const char* title;
  std::optional<int> number;
};

const TitleCase kTitles[] = {
    {"ВАРИАНТ 5 трехслойная стена", 5},
    {"   вариант 12", 12},
    {"Вариант №7: покрытие", 7},
    {"ВАРИАНТ 31, стена", 31},
    {"ВАРИАНТ", std::nullopt},
    {"ВАРИАНТ 0", std::nullopt},
    {"ВАРИАНТЫ 5", std::nullopt},
    {"Стена, вариант 5", std::nullopt},
    {"Трехслойная кирпичная стена", std::nullopt},
    {"", std::nullopt},
};

TEST(VariantNumber, StandsAtTheStartOfTheTitle) {
  for (const TitleCase& each : kTitles) {
    std::string title = cp(each.title);
    title.resize(80, ' ');
    EXPECT_EQ(variantNumberIn(title), each.number) << each.title;
  }
}

// The report a student's run on these answers writes, checked against the shipped data.
struct MadeReport {
  ReportCheck check;
  VariantHold hold;
};

MadeReport madeFrom(const Variant& answered, const std::string& title,
                    const std::vector<Variant>& variants) {
  const std::string report =
      runOnAnswerText(answersFor(answered, "Иванов И.И., гр. 21", title)).report;
  MadeReport made{checkReport(report, &shippedData()), {}};
  made.hold = holdToVariant(made.check.report, made.check.insulationLayer, variants, shippedData());
  return made;
}

TEST(VariantHold, AReportOfTheVariantsAnswersIsConsistentAndByTheVariant) {
  const std::vector<Variant> variants = drawVariants(shippedData(), 6, 2026);
  for (const Variant& variant : variants) {
    const std::string title = "ВАРИАНТ " + std::to_string(variant.number) + " задание";
    const MadeReport made = madeFrom(variant, title, variants);
    EXPECT_TRUE(made.check.differences.empty()) << variant.number;
    EXPECT_TRUE(made.check.report.complete()) << variant.number;
    EXPECT_TRUE(made.hold.matches()) << cp866ToUtf8(variantVerdict(made.hold, true));
    EXPECT_EQ(cp866ToUtf8(variantVerdict(made.hold, false)),
              "по варианту " + std::to_string(variant.number));
  }
}

// The Moscow example's construction as variant 1; variant 2 lies elsewhere.
const std::vector<Variant> kVariants = {
    {1, 24, 1, 1, 2, {{10, 25}, {29, 0}, {10, 12}}},
    {2, 17, 9, 2, 2, {{1, 16}, {33, 0}, {8, 3}}},
};

struct Departure {
  const char* what;
  Variant answered;
  const char* title;
  const char* firstDifference;
};

Variant changed(Variant variant, void (*change)(Variant&)) {
  change(variant);
  return variant;
}

const Departure kDepartures[] = {
    {"another city", changed(kVariants[0], [](Variant& v) { v.regionNo = 17; }), "ВАРИАНТ 1",
     "город: в отчете Киев, по варианту Москва (номер 24)"},
    {"another material", changed(kVariants[0], [](Variant& v) { v.layers[0].materialNo = 11; }),
     "ВАРИАНТ 1",
     "материал слоя 1: в отчете силикатного (сплошного), по варианту Кладка на "
     "цементно-песчаном растворе из кирпича: глиняного обыкновенного (сплошного) (номер 10)"},
    {"a material of the same name",
     changed(kVariants[0], [](Variant& v) { v.layers[1].materialNo = 28; }), "ВАРИАНТ 1",
     "материал слоя 2: в отчете прошивные, G 125., по варианту прошивные, G 75. (номер 29)"},
    {"another thickness", changed(kVariants[0], [](Variant& v) { v.layers[2].thicknessCm = 25; }),
     "ВАРИАНТ 1", "толщина слоя 3: в отчете .25, по варианту .12"},
    {"another variant's number", kVariants[0], "ВАРИАНТ 2 стена",
     "город: в отчете Москва, по варианту Киев (номер 17)"},
    {"another insulation layer",
     changed(kVariants[0],
             [](Variant& v) {
               v.layers = {{10, 25}, {10, 12}, {29, 0}};
               v.insulationLayer = 3;
             }),
     "ВАРИАНТ 1", "материал слоя 2: в отчете"},
};

TEST(VariantHold, ADepartureIsCaughtAtItsField) {
  for (const Departure& departure : kDepartures) {
    const MadeReport made = madeFrom(departure.answered, departure.title, kVariants);
    ASSERT_TRUE(made.hold.number) << departure.what;
    ASSERT_FALSE(made.hold.matches()) << departure.what;
    const std::string verdict = cp866ToUtf8(variantVerdict(made.hold, false));
    const std::string expected = "не по варианту " + std::string(departure.title).substr(15, 1) +
                                 ": " + departure.firstDifference;
    EXPECT_EQ(verdict.rfind(expected, 0), 0u) << departure.what << "\n" << verdict;
  }
}

TEST(VariantHold, AnInsulationLayerMovedIsNamed) {
  Variant answered = kVariants[0];
  answered.layers = {{10, 25}, {10, 12}, {29, 0}};
  answered.insulationLayer = 3;
  const MadeReport made = madeFrom(answered, "ВАРИАНТ 1", kVariants);
  const std::string verdict = cp866ToUtf8(variantVerdict(made.hold, true));
  EXPECT_NE(verdict.find("слой утеплителя: в отчете 3, по варианту 2"), std::string::npos)
      << verdict;
}

TEST(VariantHold, ATitleWithoutAVariantIsNamed) {
  const MadeReport made = madeFrom(kVariants[0], "Трехслойная стена", kVariants);
  EXPECT_FALSE(made.hold.number);
  EXPECT_FALSE(made.hold.matches());
  EXPECT_EQ(cp866ToUtf8(variantVerdict(made.hold, false)),
            "в названии задания нет номера варианта (\"ВАРИАНТ n ...\")");
  const MadeReport unknown = madeFrom(kVariants[0], "ВАРИАНТ 9", kVariants);
  EXPECT_EQ(cp866ToUtf8(variantVerdict(unknown.hold, false)), "варианта 9 нет в таблице вариантов");
}

}  // namespace
}  // namespace varmikon
