#include "variants/variant_draw.h"

#include <gtest/gtest.h>

#include "calc/economic.h"
#include "calc/sanitary.h"
#include "codepage/cp866.h"
#include "norms/economic_table.h"
#include "variants/variant_sheet.h"

namespace varmikon {
namespace {

const ReferenceData& shippedData() {
  static const ReferenceData data = readReferenceData(VARMIKON_DATA_DIR);
  return data;
}

// The generator's numbers are SplitMix64's: the published first outputs for seed 0.
TEST(VariantRandom, GivesSplitMix64Numbers) {
  VariantRandom random(0);
  EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4ull);
}

TEST(VariantDraw, TheSameSeedDrawsTheSameVariants) {
  const auto first = drawVariants(shippedData(), 30, 2026);
  EXPECT_EQ(first, drawVariants(shippedData(), 30, 2026));
  EXPECT_NE(first, drawVariants(shippedData(), 30, 2027));
  // Fewer variants are the first of more.
  const auto fewer = drawVariants(shippedData(), 5, 2026);
  EXPECT_TRUE(std::equal(fewer.begin(), fewer.end(), first.begin()));
}

bool within(int number, int first, int last) { return number >= first && number <= last; }

// BASE3's groups: I concretes and mortars 1-9, II brickwork 10-19, III wood 20-27,
// IV insulation 28-38, V the fill 39, VI metals 40-41.
bool isInsulation(int material) { return within(material, 28, 39); }

TEST(VariantDraw, EveryVariantIsValidForTheData) {
  const auto variants = drawVariants(shippedData(), 300, 11);
  for (size_t k = 0; k < variants.size(); ++k) {
    const Variant& variant = variants[k];
    SCOPED_TRACE(variant.number);
    EXPECT_EQ(variant.number, static_cast<int>(k + 1));
    EXPECT_TRUE(within(variant.regionNo, 1, RegionTable::kCount));
    EXPECT_TRUE(within(variant.roomNo, 1, RoomTable::kCount));
    EXPECT_TRUE(within(variant.constructionType, 1, 3));
    const int count = static_cast<int>(variant.layers.size());
    ASSERT_TRUE(within(count, 3, 4));
    ASSERT_TRUE(within(variant.insulationLayer, 1, count));
    // A finish outside the insulation, and the structure inside it.
    EXPECT_EQ(variant.insulationLayer, count - 1);
    for (int layer = 1; layer <= count; ++layer) {
      const VariantLayer& each = variant.layers[static_cast<size_t>(layer - 1)];
      EXPECT_TRUE(within(each.materialNo, 1, 39)) << layer;
      if (layer == variant.insulationLayer) {
        EXPECT_TRUE(isInsulation(each.materialNo));
        EXPECT_EQ(each.thicknessCm, 0);
      } else {
        EXPECT_FALSE(isInsulation(each.materialNo)) << layer;
        // Above 0 and at most 3 m, as the program takes a thickness.
        EXPECT_TRUE(within(each.thicknessCm, 1, 300)) << layer;
      }
    }
    const DesignCase designCase = designCaseOf(variant, shippedData());
    EXPECT_NE(economicColumn(degreeDays(designCase)), 0);
    EXPECT_LT(findInsulationThickness(designCase, shippedData().materials, [](float, float) {}).AD,
              1.0f);
    // The rooms for cold cities only in them.
    if (variant.roomNo == 2 || variant.roomNo == 5) {
      EXPECT_LE(designCase.region.designOutdoorTemp, -31.0f);
    }
  }
}

TEST(VariantDraw, NeighboursDifferInCityAndStructure) {
  const auto variants = drawVariants(shippedData(), 300, 5);
  for (size_t k = 1; k < variants.size(); ++k) {
    const Variant& before = variants[k - 1];
    const Variant& variant = variants[k];
    EXPECT_NE(variant.regionNo, before.regionNo) << variant.number;
    const auto materials = [](const Variant& v) {
      std::vector<int> numbers;
      for (const auto& layer : v.layers) numbers.push_back(layer.materialNo);
      return numbers;
    };
    EXPECT_TRUE(materials(variant) != materials(before) ||
                variant.constructionType != before.constructionType)
        << variant.number;
  }
}

// The Moscow example as a variant: the sheet gives the answers as the program asks them.
Variant moscowBrickWall() { return Variant{7, 24, 1, 1, 2, {{10, 25}, {29, 0}, {10, 12}}}; }

TEST(VariantSheet, GivesTheAnswersInTheProgramsWords) {
  const std::string sheet = cp866ToUtf8(variantSheet({moscowBrickWall()}, shippedData(), 42));
  EXPECT_NE(sheet.find("--variants 1 --seed 42"), std::string::npos);
  EXPECT_NE(
      sheet.find("\nВАРИАНТ 7\n"
                 "  НАЗВАНИЕ ЗАДАНИЯ: ВАРИАНТ 7, а за ним что угодно\n"
                 "  ГОРОД: Москва (номер 24)\n"
                 "  ПОМЕЩЕНИЕ: Жилая комната квартиры (номер 1)\n"
                 "  ТИП КОНСТРУКЦИИ: НАРУЖНАЯ СТЕНА (номер 1)\n"
                 "  КОЛИЧЕСТВО СЛОЕВ КОНСТРУКЦИИ: 3\n"
                 "  НОМЕР СЛОЯ УТЕПЛИТЕЛЯ: 2\n"
                 "  МАТЕРИАЛ СЛОЯ 1: Кладка на цементно-песчаном растворе из кирпича: глиняного\n"
                 "      обыкновенного (сплошного) (номер 10)\n"
                 "  МАТЕРИАЛ СЛОЯ 2: Теплоизоляция - маты минераловатные: прошивные (номер 29)\n"
                 "  МАТЕРИАЛ СЛОЯ 3: Кладка на цементно-песчаном растворе из кирпича: глиняного\n"
                 "      обыкновенного (сплошного) (номер 10)\n"
                 "  ТОЛЩИНА СЛОЯ 1: 0.25 м\n"
                 "  ТОЛЩИНА СЛОЯ 2: утеплитель, ее рассчитывает программа\n"
                 "  ТОЛЩИНА СЛОЯ 3: 0.12 м\n"),
      std::string::npos)
      << sheet;
  // Every line fits a printed page of 80 columns, the seed's too.
  const std::string page =
      variantSheet(drawVariants(shippedData(), 100, 3), shippedData(), 18446744073709551615ull);
  size_t start = 0;
  for (size_t end = page.find('\n'); end != std::string::npos;
       start = end + 1, end = page.find('\n', start)) {
    EXPECT_LE(end - start, 80u) << cp866ToUtf8(page.substr(start, end - start));
  }
}

TEST(VariantSheet, TableRowHoldsTheNumbersToType) {
  const std::vector<std::string> row = variantCsvRow(moscowBrickWall(), shippedData());
  ASSERT_EQ(row.size(), variantCsvHeader().size());
  EXPECT_EQ(row[0], "7");
  EXPECT_EQ(row[1], "24");
  EXPECT_EQ(row[2], "Москва");
  EXPECT_EQ(row[3], "1");
  EXPECT_EQ(row[5], "1");
  EXPECT_EQ(row[7], "3");
  EXPECT_EQ(row[8], "2");
  EXPECT_EQ(row[9], "10 29 10");
  EXPECT_EQ(row[10], "0.25 утеплитель 0.12");
}

TEST(VariantSheet, TypedThicknessHasTwoDecimals) {
  EXPECT_EQ(typedThickness(1), "0.01");
  EXPECT_EQ(typedThickness(38), "0.38");
  EXPECT_EQ(typedThickness(300), "3.00");
}

}  // namespace
}  // namespace varmikon
