#include "report/restored_lines.h"

#include <algorithm>

#include "notation/format_match.h"
#include "notation/format_walk.h"

namespace varmikon {
namespace {

// A frame character of code page 866: the box drawing and the blocks.
bool isFrame(char c) {
  // A plain char may be signed; 0xB0 would then compare as negative and miss the lower bound.
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0xB0 && byte <= 0xDF;
}

// What a converter to a code page without box drawing writes for a frame.
bool isFrameStandIn(char c) { return c == '+' || c == '-' || c == '|' || c == '?' || c == '!'; }

// Walks the format over the lines, putting back what the conversion took.
class LineRestorer {
 public:
  LineRestorer(RestoredLines& restored, Restoring restoring)
      : restored_(restored), lines_(restored.lines), restoring_(restoring) {}

  void blanks(int count) { advance(static_cast<size_t>(count)); }

  bool text(std::string_view text) {
    if (restoring_.frames && line_ < lines_.size()) {
      std::string& line = lines_[line_];
      // The line may end inside the text, so the swap stops at its last character.
      for (size_t i = 0; i < text.size() && column_ + i < line.size(); ++i) {
        if (isFrame(text[i]) && isFrameStandIn(line[column_ + i])) {
          line[column_ + i] = text[i];
          restored_.framesPut = true;
        }
      }
    }
    // The column moves by the format's width even where the line is shorter, because padTo needs
    // the full width.
    advance(text.size());
    return true;
  }

  bool newLine() {
    // Padding comes before the move, while column_ still holds the width of the line being left.
    padTo(column_);
    ++line_;
    column_ = 0;
    return line_ < lines_.size();
  }

  bool field(const FormatItem& item, size_t) {
    advance(static_cast<size_t>(item.width));
    return true;
  }

  // No newLine follows the format's last line, so its padding is done here.
  void finish() { padTo(column_); }

 private:
  void advance(size_t width) { column_ += width; }

  // The line as wide as the format writes it, if its trailing blanks were stripped.
  void padTo(size_t width) {
    if (!restoring_.blanks || line_ >= lines_.size() || lines_[line_].size() >= width) return;
    lines_[line_].resize(width, ' ');
    restored_.padded = true;
  }

  RestoredLines& restored_;
  std::vector<std::string>& lines_;
  Restoring restoring_;
  size_t line_ = 0;
  size_t column_ = 0;
};

}  // namespace

RestoredLines restoredLines(const LineFormat& format, std::span<const std::string> lines,
                            Restoring restoring) {
  RestoredLines restored;
  restored.lines.assign(lines.begin(), lines.begin() + std::min(lineCountOf(format), lines.size()));
  LineRestorer restorer(restored, restoring);
  if (FormatWalk(format, restorer).once()) restorer.finish();
  return restored;
}

LinesAsWritten linesAsWritten(const ReportText& handedIn, std::span<const std::string> written) {
  LinesAsWritten result{handedIn.lines, handedIn.conversions};
  const bool frames = result.conversions.cp1251;
  // A single line that still ends in a blank shows that blanks were not stripped, so shorter lines
  // then stay short.
  const bool blanks = std::none_of(handedIn.lines.begin(), handedIn.lines.end(),
                                   [](const std::string& line) { return line.ends_with(' '); });
  for (size_t i = 0; i < result.lines.size() && i < written.size(); ++i) {
    std::string& line = result.lines[i];
    const std::string& wrote = written[i];
    // A line of 5 characters against a written one of 8 grows to 8 if characters 6 to 8 are
    // blanks; otherwise it stays short and the difference shows.
    if (blanks && line.size() < wrote.size() &&
        wrote.find_first_not_of(' ', line.size()) == std::string::npos) {
      line.resize(wrote.size(), ' ');
      result.conversions.blanksStripped = true;
    }
    for (size_t k = 0; frames && k < line.size() && k < wrote.size(); ++k) {
      if (isFrame(wrote[k]) && isFrameStandIn(line[k])) line[k] = wrote[k];
    }
  }
  // Added after the loop, so the cut line is neither padded nor given frames.
  if (handedIn.lastLineCut) result.lines.push_back(handedIn.cutLine);
  return result;
}

}  // namespace varmikon
