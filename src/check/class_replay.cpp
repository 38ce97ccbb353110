#include "check/class_replay.h"

#include <algorithm>
#include <filesystem>

#include "report/report_reader.h"

namespace varmikon {

std::vector<AnswerFile> answerFilesIn(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<AnswerFile> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".txt" || !entry.is_regular_file()) continue;
    AnswerFile file{path.filename().string(), path.string(), std::nullopt};
    const fs::path stem = path.parent_path() / path.stem();
    for (const fs::path& report : {fs::path(stem.string() + ".OUT"), stem / "OUT"}) {
      if (!file.handedInReport && fs::is_regular_file(report))
        file.handedInReport = report.string();
    }
    files.push_back(std::move(file));
  }
  std::sort(files.begin(), files.end(),
            [](const AnswerFile& a, const AnswerFile& b) { return a.name < b.name; });
  return files;
}

std::optional<LineDifference> firstDifferingLine(const std::string& handedIn,
                                                 const std::string& replayed) {
  if (handedIn == replayed) return std::nullopt;
  const auto a = reportLinesOf(handedIn);
  const auto b = reportLinesOf(replayed);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // Lines alike to the end: the bytes differ in their line ends.
  LineDifference difference{static_cast<int>(i) + 1, i < a.size() ? a[i] : "",
                            i < b.size() ? b[i] : ""};
  if (i == a.size() && i == b.size()) difference.lineNumber = static_cast<int>(i);
  return difference;
}

}  // namespace varmikon
