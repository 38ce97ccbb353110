#pragma once
// One printed quantity or row that does not follow from the report's own inputs or does
// not stand in the data files.

#include <string>

namespace varmikon {

struct Difference {
  std::string quantity;    // code page 866: "RK", "Rэк", "строка города", ...
  std::string printed;     // as the report prints it, blanks around it dropped
  std::string recomputed;  // what the inputs give; for a row, what the data files say
  bool dataRow = false;    // a recorded row that the data files do not hold
  // A result that turns on a value printed as the overflow fill which no data file tells:
  // the report cannot be checked there, which is not a fault of the report.
  bool unverifiable = false;
};

// A field without the blanks around it.
std::string trimmed(const std::string& field);

}  // namespace varmikon
