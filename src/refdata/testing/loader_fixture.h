#pragma once
// What the loader tests share: the file's lines in a working folder, a console whose pauses
// are answered, and the error line a load that ends the run brings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/console.h"
#include "files/data_files.h"
#include "terminal/testing/fake_terminal.h"
#include "files/testing/temp_folder.h"

namespace varmikon {

class LoaderFixture : public testing::Test {
 protected:
  // The loader reads `fileName`; `answers` empty lines answer its pauses.
  LoaderFixture(std::string fileName, size_t answers);

  // Writes the lines as the file and runs the loader on it.
  void load();
  // The error line (in UTF-8) of a load expected to end the run; fails the test if it goes
  // through.
  std::string failedLoad();
  // The loader under test, filling the test's table.
  virtual void runLoader(Console& console, DataFiles& files) = 0;

  TempFolder folder;
  std::vector<std::string> lines;
  FakeTerminal terminal;
  Console console{terminal};
  DataFiles files{folder.path()};

 private:
  std::string fileName_;
};

// A text as a table holds it: code page 866, blank-padded to its length.
std::string stored(const std::string& utf8, size_t length);

}  // namespace varmikon
