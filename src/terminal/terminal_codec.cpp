#include "terminal/terminal_codec.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

bool namesUtf8(const std::string& codeset) {
  return codeset.empty() || codeset == "UTF-8" || codeset == "utf8" || codeset == "UTF8" ||
         codeset == "ANSI_X3.4-1968" || codeset == "ASCII" || codeset == "US-ASCII";
}

// Converts with iconv; a character the target lacks becomes '?'.
std::string convert(const std::string& from, const std::string& to, std::string_view text) {
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  const bool fromUtf8 = from == "UTF-8";
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string out;
  std::string input(text);
  char* in = input.data();
  size_t inLeft = input.size();
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (result == static_cast<size_t>(-1) && errno != E2BIG) {
      // One '?' for the whole character, so that text keeps its columns.
      out += '?';
      do {
        ++in;
        --inLeft;
      } while (fromUtf8 && inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
  }
  iconv_close(cd);
  return out;
}

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

TerminalCodec::TerminalCodec() : TerminalCodec(nl_langinfo(CODESET)) {}

TerminalCodec::TerminalCodec(std::string codeset)
    : codeset_(std::move(codeset)), utf8_(namesUtf8(codeset_)) {}

std::string TerminalCodec::utf8ToTerminal(const std::string& utf8) const {
  return utf8_ ? utf8 : convert("UTF-8", codeset_, utf8);
}

std::string TerminalCodec::toTerminal(std::string_view cp866) const {
  std::string shown(cp866);
  for (char& c : shown) {
    if (isControl(static_cast<unsigned char>(c))) c = ' ';
  }
  return utf8ToTerminal(cp866ToUtf8(shown));
}

std::string TerminalCodec::messageToTerminal(std::string_view cp866) const {
  std::string shown(cp866);
  for (char& c : shown) {
    if (isControl(static_cast<unsigned char>(c)) && c != '\n' && c != '\r') c = '?';
  }
  return utf8ToTerminal(cp866ToUtf8(shown));
}

std::string TerminalCodec::fromTerminal(std::string_view bytes) const {
  std::string text = utf8ToCp866(utf8_ ? std::string(bytes) : convert(codeset_, "UTF-8", bytes));
  for (char& c : text) {
    if (isControl(static_cast<unsigned char>(c)) && c != '\t') c = '?';
  }
  return text;
}

}  // namespace varmikon
