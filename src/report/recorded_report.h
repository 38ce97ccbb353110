#pragma once
// What a handed-in report holds: the inputs it records and the results it prints, each
// number kept as the columns it was printed in.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varmikon {

// The sections of a report in the order the run writes them; a report that ends early
// holds the sections before the one it stops in.
enum class ReportSection {
  Banner,
  StudentLine,
  AssignmentTitle,
  RegionTable,
  RoomTable,
  ConstructionType,
  MaterialsTable,
  SurfaceTable,
  LayerTable,
  SanitaryResults,
  HeatingPeriod,
  DegreeDays,
  EconomicResistance,
  RecommendedThickness,
};

// One layer's row of the materials table: the material under the recorded conditions.
struct RecordedMaterial {
  std::string number;        // I2
  std::string name;          // A36
  std::string density;       // F5.0
  std::string conductivity;  // F6.3, λ
  std::string assimilation;  // F6.3, S
};

// One row of the layer table of the results.
struct PrintedLayer {
  std::string caption;    // A80 of the group caption above the row; empty if none
  std::string number;     // I1
  std::string name;       // A37
  std::string thickness;  // F5.2
};

// One row of the table of inner-surface temperatures.
struct PrintedSurfaceRow {
  std::string AD;               // F5.2
  std::string surfaceDegrees;   // I2
  std::string E;                // F5.0
  std::string surfaceHumidity;  // F3.0

  bool operator==(const PrintedSurfaceRow&) const = default;
};

// The results of a calculation as the results section prints them, field by field; a field
// the section does not reach is empty.
struct PrintedResults {
  std::vector<PrintedSurfaceRow> surfaceRows;
  std::string AD;  // the insulation layer's thickness in the layer table
  std::string RTR, RK, TN;
  std::string ZOT, TOT;
  std::string GSOT;
  bool stopped = false;  // the degree-days lie outside the economic tables
  std::string REK, ADU;  // empty when stopped
};

struct RecordedReport {
  // How far the report goes: the last section it holds whole.
  ReportSection lastSection = ReportSection::Banner;

  std::string studentLine;      // 80 characters
  std::string assignmentTitle;  // 80 characters

  std::string cityName;                                                                   // A21
  std::string absoluteMinimumTemp, coldestDayTemp, designOutdoorTemp, heatingPeriodTemp;  // F5.1
  std::string heatingPeriodDays;                                                          // I3
  std::string humidityZone;                                                               // I1

  int buildingType = 0;                    // 1-4, from the building-type line
  std::string roomName;                    // A37
  std::string indoorTemp, indoorHumidity;  // F4.0
  std::string humidityRegime;              // I1
  std::string vapourPressure;              // F5.0

  int constructionType = 0;  // 1-3, from the element's name
  std::string elementName;   // A50
  std::string dt;            // F3.1

  std::string zone, regime;          // I1 each
  std::string zoneText, regimeText;  // A15 each
  std::string conditions;            // A2: "A " or "B "
  std::vector<RecordedMaterial> materials;

  std::vector<PrintedSurfaceRow> surfaceRows;
  std::vector<PrintedLayer> layers;
  std::string RTR, RK, TN;  // F7.3, F7.3, F5.1
  std::string ZOT, TOT;     // I4, F5.1
  std::string GSOT;         // I5
  std::string REK;          // F7.3
  std::string ADU;          // F5.2

  bool holds(ReportSection section) const { return lastSection >= section; }
  bool complete() const { return holds(ReportSection::RecommendedThickness); }
};

}  // namespace varmikon
