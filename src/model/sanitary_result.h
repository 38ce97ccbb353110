#pragma once
// What the search for the insulation thickness hands on to the economic part and the report.

namespace varmikon {

// The sanitary-hygienic result of the run.
struct SanitaryResult {
  float AD = 0;     // insulation thickness where the search stopped, m
  float RK = 0;     // resistance of the construction at AD, m²·°C/W
  float RTR = 0;    // required resistance, m²·°C/W
  float insulationConductivity =
      0;  // conductivity of the insulation under the case's conditions, W/(m·°C)
};

}  // namespace varmikon
