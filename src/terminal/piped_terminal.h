#pragma once
// The back end for answers piped into standard input: each answer is one line, and before
// each read the screen as it stands is printed to standard output, so the run reads as a
// transcript. What is printed is written out whenever the program would wait for the next
// answer, and at the run's end: answers that are there already are taken without a write
// of the screens between them.

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "screen/terminal.h"
#include "terminal/screen_text.h"
#include "terminal/terminal_codec.h"

namespace varmikon {

class PipedTerminal : public Terminal {
 public:
  // The answers are read from the descriptor of `input`, in blocks of the terminal's own.
  PipedTerminal(std::FILE* input, std::FILE* output, std::FILE* errors, TerminalCodec codec);

  bool readLine(LineEditor& editor) override;
  // With answers piped in, runs nothing: the transcript notes the line, since commands run
  // only at the keyboard. With the keyboard as input (TERM=dumb), runs it as typed.
  void runCommand(const std::string& command) override;
  void printEnding(const std::string& standardOutput, const std::string& errorLine) override;
  bool outputLost() const override { return outputLost_; }
  // The run is over: what is printed goes out.
  void restore() override { writeShown(); }

  // The screen as plain text: rows up to the last non-blank one, trailing blanks cut. The
  // text stands until the next call.
  std::string_view transcript(const Screen& screen);

 private:
  // Prints to standard output until a write fails; after that nothing more is shown.
  void show(std::string_view text);
  // Writes out what is printed and not written yet.
  void writeShown();
  // The next byte of the answers; EOF at their end, and from then on.
  int nextByte();
  // Ends the run when a line read from a file shows the file to be in UTF-16.
  void refuseUtf16(const std::string& line);

  std::FILE* input_;
  std::FILE* output_;
  std::FILE* errors_;
  TerminalCodec codec_;
  ScreenText screenText_;
  bool outputLost_ = false;
  std::array<char, 4096> answers_{};
  size_t answersAt_ = 0;
  size_t answersEnd_ = 0;
  bool answersEnded_ = false;
  bool fromKeyboard_;
  int linesRead_ = 0;
};

}  // namespace varmikon
