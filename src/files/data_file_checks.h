#pragma once
// The checks that a data or template file is what the fixed columns need: plain text in
// code page 866, fields separated by blanks. An editor can silently break both, with a tab
// that shifts the columns or a save in UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace varmikon {

// The error line for a file whose text is in UTF-8 (a byte-order mark at its start, or a
// line that reads as UTF-8 Cyrillic), with the command that converts it; none otherwise.
std::optional<std::string> utf8Problem(const std::string& name, std::string_view content);

// Whether any line of the file may hold a control character, as checkDataLine finds them:
// false when no byte of it is one but the CR LF or LF that ends a line.
bool mayHoldControlCharacters(std::string_view content);

// Ends the run, naming the file, the line and the column, when a line read (without its
// line end) holds a tab or another control character.
void checkDataLine(const std::string& name, int lineNumber, std::string_view line);

}  // namespace varmikon
