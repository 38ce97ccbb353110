/*
 * Pairs line layouts with the record members that hold their fields, listed in the order the
 * fields stand in the line. A schema's columnsOf gives a record's texts in that same order, which
 * is how the rows of a report are held against the reference data. The input and table lines are
 * bound to one record type each, while the results lines at the end are templates that take any
 * record with string members of the same names.
 */
#pragma once
// Every line of the report that prints values, bound to the record that names its fields:
// the recorded report for the lines the reader takes back, the printed results for the
// results the check recomputes.

#include "report/input_sections.h"
#include "report/layer_result_table.h"
#include "report/recorded_report.h"
#include "report/results_section.h"
#include "report/row_schema.h"

namespace varmikon {

using RR = RecordedReport;

// This and the next schema share one layout, so the layout alone does not tell the two lines
// apart; only the member filled differs.
inline const RowSchema<RR> kStudentLineSchema(kIdentificationReportLine, {&RR::studentLine});
inline const RowSchema<RR> kAssignmentTitleSchema(kIdentificationReportLine,
                                                  {&RR::assignmentTitle});
// holdRegion compares these columns as a whole vector, so a change of their order or number must
// be made in the reference rows too.
inline const RowSchema<RR> kRegionRowSchema(kRegionReportRow,
                                            {&RR::cityName, &RR::absoluteMinimumTemp,
                                             &RR::coldestDayTemp, &RR::designOutdoorTemp,
                                             &RR::heatingPeriodTemp, &RR::heatingPeriodDays,
                                             &RR::humidityZone});
// The building type is not a column here, so equal rows may belong to different types; holdRoom
// settles that separately.
inline const RowSchema<RR> kRoomRowSchema(kRoomReportRow,
                                          {&RR::roomName, &RR::indoorTemp, &RR::indoorHumidity,
                                           &RR::humidityRegime, &RR::vapourPressure});
inline const RowSchema<RR> kElementLineSchema(kElementReportLine, {&RR::elementName});
inline const RowSchema<RR> kDtLineSchema(kDtReportLine, {&RR::dt});
inline const RowSchema<RR> kZoneLineSchema(kZoneReportLine, {&RR::zone, &RR::zoneText});
inline const RowSchema<RR> kRegimeLineSchema(kRegimeReportLine, {&RR::regime, &RR::regimeText});
inline const RowSchema<RR> kConditionsLineSchema(kConditionsReportLine, {&RR::conditions});
// The number must stay first: holdMaterials drops the first column before it looks the material
// up.
inline const RowSchema<RecordedMaterial> kMaterialRowSchema(
    kMaterialReportRow,
    {&RecordedMaterial::number, &RecordedMaterial::name, &RecordedMaterial::density,
     &RecordedMaterial::conductivity, &RecordedMaterial::assimilation});

// AD is the key by which the comparison matches surface rows; the other three are the figures it
// compares.
inline const RowSchema<PrintedSurfaceRow> kSurfaceRowSchema(
    kSurfaceRow, {&PrintedSurfaceRow::AD, &PrintedSurfaceRow::surfaceDegrees, &PrintedSurfaceRow::E,
                  &PrintedSurfaceRow::surfaceHumidity});
inline const RowSchema<PrintedLayer> kLayerCaptionSchema(kLayerTableCaption,
                                                         {&PrintedLayer::caption});
// Fills the same record as the caption above, so one PrintedLayer gathers both lines.
inline const RowSchema<PrintedLayer> kLayerRowSchema(kLayerTableRow,
                                                     {&PrintedLayer::number, &PrintedLayer::name,
                                                      &PrintedLayer::thickness});

// The results lines, for the recorded report and the printed results alike.
template <typename R>
inline const RowSchema<R> kSanitaryResultsSchema(kSanitaryResults, {&R::RTR, &R::RK, &R::TN});
template <typename R>
inline const RowSchema<R> kHeatingPeriodSchema(kHeatingPeriod, {&R::ZOT, &R::TOT});
template <typename R>
inline const RowSchema<R> kDegreeDaysSchema(kDegreeDays, {&R::GSOT});
// Kept apart from the degree days because a calculation that stops there has no REK to print.
template <typename R>
inline const RowSchema<R> kEconomicResistanceSchema(kEconomicResistance, {&R::REK});
template <typename R>
inline const RowSchema<R> kRecommendedThicknessSchema(kRecommendedThickness, {&R::ADU});

}  // namespace varmikon
