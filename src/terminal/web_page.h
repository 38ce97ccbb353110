#pragma once
// The page of the web edition as the program sees it: the grid drawn, keys taken from the
// page's text field, notices and the run's ending shown beside the grid. All text here is
// UTF-8; the back end converts from and to code page 866.

#include <cstdint>
#include <string>

namespace varmikon {

// One thing the page's keyboard field gave: typed text (a key, a paste, an on-screen
// keyboard's word), Backspace, Enter, Ctrl-C or the end of a replayed answer file.
struct PageKey {
  enum class Kind { Text, Erase, Enter, Interrupt, EndOfInput };
  Kind kind = Kind::EndOfInput;
  std::string text;
};

// The grid as the page draws it: 25 rows of 80 characters joined by line feeds, and per
// cell the text colour in the low four bits and the background in the next three. A new
// screen is one the user is to read (as a read begins, or at the ending), which the page
// also hands its screen reader; otherwise the grid only echoes keys typed.
struct PageGrid {
  std::string rows;
  std::string colours;
  int cursorRow = 1;
  int cursorColumn = 1;
  bool newScreen = false;
};

class WebPage {
 public:
  virtual ~WebPage() = default;

  virtual void show(const PageGrid& grid) = 0;
  // Waits for the next key; the run sleeps meanwhile.
  virtual PageKey nextKey() = 0;
  // True while a key is already waiting, so that keys that came together draw once.
  virtual bool keyWaiting() = 0;
  // A one-line notice beside the grid; an empty one takes the last one away.
  virtual void showNotice(const std::string& notice) = 0;
  // The screen as a transcript, appended below the grid while an answer file is replayed.
  virtual void showTranscript(const std::string& transcript) = 0;
  // The ending's text for standard output and its error line (either may be empty).
  virtual void showEnding(const std::string& standardOutput, const std::string& errorLine) = 0;
};

}  // namespace varmikon
