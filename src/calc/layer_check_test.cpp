#include "calc/layer_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calculation_stop.h"
#include "calc/testing/calc_case.h"
#include "codepage/cp866.h"

namespace varmikon {
namespace {

// The error line of the problem the check finds, or empty if it passes.
std::string checkMessage(const DesignCase& designCase, const MaterialTable& materials) {
  const LayerProblem problem = checkLayerMaterials(designCase, materials);
  CalculationResult result;
  result.stop = problem.stop;
  result.stopLayer = problem.layer;
  return cp866ToUtf8(stopMessage(result, designCase, materials));
}

TEST(LayerCheck, MaterialsWithAConductivityPass) {
  EXPECT_EQ(checkMessage(roadCase(), testMaterials()), "");
}

TEST(LayerCheck, MaterialNumberOutsideTheTableNamesLayerAndMaterial) {
  for (const int materialNo : {0, 42, -1}) {
    DesignCase designCase = roadCase();
    designCase.layer(3).materialNo = materialNo;
    const std::string message = checkMessage(designCase, testMaterials());
    EXPECT_NE(message.find("слой 3, материал " + std::to_string(materialNo)), std::string::npos)
        << message;
  }
}

TEST(LayerCheck, ConductivityNotAbove0UnderTheCaseConditionsEndsTheRun) {
  MaterialTable materials = testMaterials();
  materials.at(28).conductivityB = 0;  // the wool, layer 2 of the road
  materials.at(9).conductivityB = -0.5f;
  DesignCase designCase = roadCase();
  const std::string message = checkMessage(designCase, materials);
  // The first such layer is named.
  EXPECT_NE(message.find("слой 2, материал 28"), std::string::npos) << message;
  // Under conditions A the other column counts, and it is positive.
  designCase.conditions = OperatingConditions{"A ", 1};
  EXPECT_EQ(checkMessage(designCase, materials), "");
  materials.at(9).conductivityA = 0;
  EXPECT_NE(checkMessage(designCase, materials).find("слой 3, материал 9"), std::string::npos);
}

TEST(LayerCheck, LayerCountAndInsulationLayerOutsideTheListEndTheRun) {
  const MaterialTable materials = testMaterials();
  DesignCase designCase;  // as the run starts: no layers
  EXPECT_NE(checkMessage(designCase, materials).find("в конструкции 0 слоев"), std::string::npos);
  designCase = roadCase();
  designCase.insulationLayer = 4;  // of three layers
  EXPECT_NE(checkMessage(designCase, materials).find("слой утеплителя 4"), std::string::npos);
  designCase.insulationLayer = 0;
  EXPECT_NE(checkMessage(designCase, materials).find("слой утеплителя 0"), std::string::npos);
  designCase.insulationLayer = 3;
  EXPECT_EQ(checkMessage(designCase, materials), "");
  designCase.layerCount = 11;
  EXPECT_NE(checkMessage(designCase, materials).find("в конструкции 11 слоев"), std::string::npos);
}

// The edges of the lists are inside them: ten layers, and material 41, the last of the table.
TEST(LayerCheck, TenLayersWithTheLastMaterialPass) {
  MaterialTable materials = testMaterials();
  materials.at(41).conductivityA = 221;  // aluminium, as the materials file holds it
  materials.at(41).conductivityB = 221;
  std::vector<Layer> layers(DesignCase::kMaxLayers, Layer{10, 0.12f});
  layers.back().materialNo = MaterialTable::kCount;
  const DesignCase designCase = caseWithLayers(layers, DesignCase::kMaxLayers);
  ASSERT_EQ(designCase.layerCount, 10);
  ASSERT_EQ(MaterialTable::kCount, 41);
  EXPECT_EQ(checkMessage(designCase, materials), "");
}

// The error names the conditions whose column holds the 0, A as well as B.
TEST(LayerCheck, ZeroConductivityIsNamedUnderItsConditions) {
  MaterialTable materials = testMaterials();
  materials.at(28).conductivityA = 0;
  DesignCase designCase = roadCase();
  designCase.conditions = OperatingConditions{"A ", 1};
  EXPECT_NE(checkMessage(designCase, materials).find("теплопроводность в условиях A не больше 0"),
            std::string::npos);
  materials.at(28).conductivityB = 0;
  designCase.conditions = OperatingConditions{"B ", 2};
  EXPECT_NE(checkMessage(designCase, materials).find("теплопроводность в условиях B не больше 0"),
            std::string::npos);
}

}  // namespace
}  // namespace varmikon
