#pragma once
// The results stage: the calculation and the results section of the report.

#include "files/report_file.h"
#include "model/design_case.h"
#include "model/economic_result.h"
#include "model/sanitary_result.h"
#include "refdata/material.h"

namespace varmikon {

// Both results of the run; the sanitary AD is the insulation thickness found.
struct CalculationResult {
  SanitaryResult sanitary;
  EconomicResult economic;
};

// Computes and writes the results section, ending with the recommended thickness. Degree-days
// outside the economic tables end the run after the GSOT line.
CalculationResult runCalculation(const DesignCase& designCase, const MaterialTable& materials,
                                 ReportFile& report);

}  // namespace varmikon
