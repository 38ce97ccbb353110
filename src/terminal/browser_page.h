#pragma once
// The web page itself, reached from the WebAssembly build through the object the page hands
// the program as `Module.page` (see web/page.js). Built only for the web edition.

#include <vector>

#include "terminal/web_page.h"

namespace varmikon {

class BrowserPage : public WebPage {
 public:
  BrowserPage();

  void show(const PageGrid& grid) override;
  PageKey nextKey() override;
  bool keyWaiting() override;
  void showNotice(const std::string& notice) override;
  void showTranscript(const std::string& transcript) override;
  void showEnding(const std::string& standardOutput, const std::string& errorLine) override;

  // Whether the page started this run to replay an answer file.
  bool replaying() const;
  // The run is over with this exit status; the page reads OUT from this folder.
  void finish(int status, const std::string& folder);

 private:
  // The room the page writes a key's text into; kept on the heap, off the small stack.
  std::vector<char> text_;
};

}  // namespace varmikon
