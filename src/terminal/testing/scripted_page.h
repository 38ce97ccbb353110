#pragma once
// A web page for tests: scripted keys in, everything the program showed kept for inspection.

#include <deque>
#include <string>
#include <vector>

#include "terminal/web_page.h"

namespace varmikon {

class ScriptedPage : public WebPage {
 public:
  explicit ScriptedPage(std::vector<PageKey> keys) : keys_(keys.begin(), keys.end()) {}

  void show(const PageGrid& grid) override { grids.push_back(grid); }
  // After the last key, the end of input.
  PageKey nextKey() override;
  bool keyWaiting() override { return !keysOneByOne && !keys_.empty(); }
  void showNotice(const std::string& notice) override { notices.push_back(notice); }
  void showTranscript(const std::string& transcript) override {
    transcripts.push_back(transcript);
  }
  void showEnding(const std::string& output, const std::string& error) override {
    standardOutput += output;
    errorLine += error;
  }

  // As a person types: each key comes after the last one was drawn.
  bool keysOneByOne = false;
  std::vector<PageGrid> grids;
  std::vector<std::string> notices;
  std::vector<std::string> transcripts;
  std::string standardOutput;
  std::string errorLine;

 private:
  std::deque<PageKey> keys_;
};

inline PageKey typedText(const std::string& utf8) { return {PageKey::Kind::Text, utf8}; }
inline const PageKey kEraseKey{PageKey::Kind::Erase, ""};
inline const PageKey kEnterKey{PageKey::Kind::Enter, ""};
inline const PageKey kInterruptKey{PageKey::Kind::Interrupt, ""};

// The first of the grid's rows, in UTF-8.
inline std::string firstRow(const PageGrid& grid) {
  return grid.rows.substr(0, grid.rows.find('\n'));
}

}  // namespace varmikon
