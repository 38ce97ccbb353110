/*
 * Supplies the calculation tests with their inputs and with the text they expect. Materials and
 * design cases are built with code page 866 names blank-padded to fixed widths, while expected
 * report lines are kept in UTF-8. A report must therefore go through reportLines, which splits and
 * converts it, before it is compared with them. The sample values feed the worked numbers of the
 * tests, so changing one shifts their expected results.
 */
#include "calc/testing/calc_case.h"

#include <stdexcept>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

Material material(std::string_view name, float density, float lambdaA, float lambdaB,
                  float sA, float sB) {
  return Material{padded(name, 37), density, lambdaA, lambdaB, sA, sB};
}

}  // namespace

std::string padded(std::string_view utf8, size_t length) {
  // Conversion comes before the resize because the width counts code page 866 bytes, one per
  // character. "Горький" takes 14 bytes in UTF-8 but 7 here, so a field of 21 gets 14 blanks. A
  // text longer than its field is cut.
  std::string text = cp(utf8);
  text.resize(length, ' ');
  return text;
}

MaterialTable testMaterials() {
  // Only the numbers the tests use are filled in; any other number keeps what a new table holds.
  MaterialTable table;
  table.at(1) = material("Железобетон", 2500, 1.92f, 2.04f, 17.98f, 18.95f);
  table.at(7) = material("Газо-, пенобетон, газо-, пеносиликат", 600, 0.22f, 0.26f, 3.36f, 3.91f);
  table.at(9) = material("Раствор сложный (песок,известь,цем.)", 1700, 0.70f, 0.87f, 8.95f, 10.42f);
  table.at(10) =
      material("  глиняного обыкновенного (сплошного)", 1800, 0.70f, 0.81f, 9.20f, 10.12f);
  table.at(14) = material("  керамич. пустотного (1400 брутто)", 1600, 0.58f, 0.64f, 7.91f, 8.48f);
  table.at(15) = material("Силикатный 11-пуст. кирпич, ц-п р-р", 1500, 0.70f, 0.81f, 8.59f, 9.63f);
  table.at(20) = material("  поперек волокон", 500, 0.14f, 0.18f, 3.87f, 4.54f);
  table.at(28) = material("  прошивные", 125, 0.064f, 0.07f, 0.73f, 0.82f);
  table.at(31) = material("  на синтетическом связующем", 125, 0.064f, 0.07f, 0.73f, 0.82f);
  table.at(33) = material("Пенополистирол", 100, 0.041f, 0.052f, 0.65f, 0.82f);
  // Equal conductivities for A and B make steel give the same result under either conditions. At
  // 58 even 2 m adds only 2/58 = 0.034 to the resistance, which keeps the surface below freezing
  // in the test that needs that.
  table.at(40) = material("Сталь стержневая арматурная", 7850, 58.0f, 58.0f, 126.5f, 126.5f);
  table.caption(2) = padded(" Кладка на цементно-песчаном растворе из кирпича:", 80);
  table.caption(3) = padded(" Древесина сосны и ели, тепловой поток:", 80);
  table.caption(4) = padded(" Теплоизоляция - маты минераловатные:", 80);
  return table;
}

DesignCase caseWithLayers(const std::vector<Layer>& layers, int insulationLayer) {
  DesignCase designCase;
  designCase.region.name = padded("Горький", 21);
  designCase.region.designOutdoorTemp = -30;
  designCase.region.heatingPeriodTemp = -4.1f;
  designCase.region.heatingPeriodDays = 218;
  designCase.region.humidityZone = 2;
  designCase.roomNumber = 2;
  designCase.room.name = padded("Жилая комната (районы с tн<=-31 С)", 37);
  designCase.room.indoorTemp = 20;
  designCase.room.indoorHumidity = 55;
  designCase.room.humidityRegime = 2;
  designCase.room.vapourPressure = 1286;
  designCase.constructionType = 1;
  designCase.elementName = padded("НАРУЖНАЯ СТЕНА", 50);
  designCase.dt = 4.0f;
  // Conditions B select the second conductivity of each material, such as 0.81 for brick 10; a
  // test that wants the first one, 0.70, replaces this field.
  designCase.conditions = OperatingConditions{"B ", 2};
  designCase.layerCount = static_cast<std::int32_t>(layers.size());
  // The insulation layer is numbered from 1, whereas the list is filled from index 0: layers[1] is
  // what layer(2) returns.
  designCase.insulationLayer = insulationLayer;
  for (size_t i = 0; i < layers.size(); ++i) designCase.layers.at(i) = layers[i];
  return designCase;
}

// The wool has thickness 0, so it adds nothing to R0 and the search alone decides how thick it
// gets.
DesignCase roadCase() { return caseWithLayers({{10, 0.38f}, {28, 0}, {9, 0.02f}}, 2); }

std::vector<std::string> reportLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    // A tail without its line end is an error, not a last line: "a\r\nb" throws, while empty input
    // gives no lines and "\r\n" gives one empty line.
    if (end == std::string::npos) throw std::runtime_error("report line without CR LF");
    lines.push_back(cp866ToUtf8(bytes.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

const std::vector<std::string>& expectedSurfaceHeading() {
  const std::string m(11, ' ');
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<std::string> lines{
      m + "ТЕМПЕРАТУРА НА ВНУТРЕННЕЙ ПОВЕРХНОСТИ КОНСТРУКЦИИ В ЗАВИСИМОСТИ ОТ ТОЛЩИНЫ УТЕПЛИТЕЛЯ",
      m + "ПРЕДЕЛЬНО ДОПУСТИМОЕ ЗНАЧЕНИЕ УПРУГОСТИ ВОДЯНОГО ПАРА НА ВНУТРЕННЕЙ ПОВЕРХНОСТИ",
      m + "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ ВОЗДУХА ВБЛИЗИ ПОВЕРХНОСТИ",
      m + "┌──────────┬───────────┬───────────────────────┬─────────┐",
      m + "│ТОЛЩИНА   │ТЕМПЕРАТУРА│ПРЕДЕЛЬНО    ДОПУСТИМАЯ│ОТНОСИТ. │",
      m + "│УТЕПЛИТЕЛЯ│ПОВЕРХНОСТИ│УПРУГОСТЬ ВОДЯНОГО ПАРА│ВЛАЖНОСТЬ│",
      m + "│ AD, [м]  │  tв,гр.С  │     E=f(tв), Па       │ВБЛИЗИ   │",
      m + "│          │           │                       │ПОВ-ТИ,  │",
      m + "│          │           │                       │fв.п,%   │",
      m + "├──────────┼───────────┼───────────────────────┼─────────┤",
  };
  return lines;
}

const std::string& expectedSurfaceBottom() {
  // The margin of 11 blanks and the column widths of 10, 11, 23 and 9 must match the heading, or
  // the frame no longer lines up.
  static const std::string line =
      std::string(11, ' ') + "└──────────┴───────────┴───────────────────────┴─────────┘";
  return line;
}

}  // namespace varmikon
