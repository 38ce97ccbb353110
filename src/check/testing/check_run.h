#pragma once
// varmikon-check run in the test's own process, as a teacher runs it: the program the tests
// build beside it, and no installed data folder.

#include <string>
#include <vector>

namespace varmikon {

// What the command printed (UTF-8) and its exit status.
struct CheckRun {
  int status = -1;
  std::string out;
  std::string errors;
};

CheckRun runCheckInProcess(const std::vector<std::string>& arguments);

}  // namespace varmikon
