// Fuzzes the check of a report on arbitrary bytes: a file is checked, or refused as no
// report of the program; nothing else comes out of it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "report/report_reader.h"
#include "review/report_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    varmikon::checkReport(std::string_view(reinterpret_cast<const char*>(data), size), nullptr);
  } catch (const varmikon::NotAReport&) {
  }
  return 0;
}
