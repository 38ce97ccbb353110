#include "terminal/terminal_codec.h"

#include <iconv.h>
#include <langinfo.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

bool namesUtf8(const std::string& codeset) {
  return codeset.empty() || codeset == "UTF-8" || codeset == "utf8" || codeset == "UTF8" ||
         codeset == "ANSI_X3.4-1968" || codeset == "ASCII" || codeset == "US-ASCII";
}

// Converts with an open iconv descriptor; a character the target lacks becomes '?'.
std::string convert(iconv_t cd, bool fromUtf8, std::string_view text) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial shift state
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
  return out;
}

const iconv_t kNotOpen = reinterpret_cast<iconv_t>(-1);

// At most three bytes: every character of code page 866 lies below U+10000.
struct Utf8Form {
  std::array<char, 3> bytes;
  std::uint8_t size;
};

Utf8Form utf8FormOf(char32_t c) {
  if (c < 0x80) return {{static_cast<char>(c), 0, 0}, 1};
  if (c < 0x800) {
    return {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
  }
  return {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
           static_cast<char>(0x80 | (c & 0x3F))},
          3};
}

// Made once for the process from the code points: the screens, the transcript and every
// message are converted through it.
const std::array<Utf8Form, 256>& utf8Forms() {
  static const std::array<Utf8Form, 256> forms = [] {
    std::array<Utf8Form, 256> table;
    for (size_t byte = 0; byte < table.size(); ++byte) {
      table[byte] = utf8FormOf(cp866ToUnicode(static_cast<unsigned char>(byte)));
    }
    return table;
  }();
  return forms;
}

// The text in UTF-8, each control character but a line end (where kept) as the replacement.
std::string shownInUtf8(std::string_view cp866, bool keepLineEnds, char replacement) {
  const std::array<Utf8Form, 256>& forms = utf8Forms();
  std::string shown(cp866.size() * 3, '\0');
  char* out = shown.data();
  for (const char ch : cp866) {
    const auto byte = static_cast<unsigned char>(ch);
    if (TerminalCodec::isControl(byte) && !(keepLineEnds && (ch == '\n' || ch == '\r'))) {
      *out++ = replacement;
    } else {
      const Utf8Form& form = forms[byte];
      std::memcpy(out, form.bytes.data(), form.bytes.size());
      out += form.size;
    }
  }
  shown.resize(static_cast<size_t>(out - shown.data()));
  return shown;
}

}  // namespace

// The descriptors from UTF-8 to the terminal's encoding and back, closed with the last copy
// of the codec.
class TerminalCodec::Converters {
 public:
  explicit Converters(const std::string& codeset)
      : toTerminal_(iconv_open(codeset.c_str(), "UTF-8")),
        fromTerminal_(iconv_open("UTF-8", codeset.c_str())) {}
  ~Converters() {
    if (toTerminal_ != kNotOpen) iconv_close(toTerminal_);
    if (fromTerminal_ != kNotOpen) iconv_close(fromTerminal_);
  }
  Converters(const Converters&) = delete;
  Converters& operator=(const Converters&) = delete;

  bool opened() const { return toTerminal_ != kNotOpen && fromTerminal_ != kNotOpen; }
  std::string toTerminal(std::string_view utf8) const { return convert(toTerminal_, true, utf8); }
  std::string fromTerminal(std::string_view bytes) const {
    return convert(fromTerminal_, false, bytes);
  }

 private:
  iconv_t toTerminal_;
  iconv_t fromTerminal_;
};

TerminalCodec::TerminalCodec() : TerminalCodec(nl_langinfo(CODESET)) {}

TerminalCodec::TerminalCodec(const std::string& codeset) {
  if (namesUtf8(codeset)) return;
  auto converters = std::make_shared<const Converters>(codeset);
  if (converters->opened()) {
    converters_ = std::move(converters);
  } else {
    fallbackNote_ = "varmikon: the terminal's character encoding " + codeset +
                    " cannot be converted; the screen is written in UTF-8";
  }
}

std::string_view TerminalCodec::utf8Of(unsigned char cp866) {
  const Utf8Form& form = utf8Forms()[cp866];
  return {form.bytes.data(), form.size};
}

std::string TerminalCodec::utf8ToTerminal(std::string&& utf8) const {
  return converters_ ? converters_->toTerminal(utf8) : std::move(utf8);
}

std::string TerminalCodec::toTerminal(std::string_view cp866) const {
  return utf8ToTerminal(shownInUtf8(cp866, false, ' '));
}

std::string TerminalCodec::messageToTerminal(std::string_view cp866) const {
  return utf8ToTerminal(shownInUtf8(cp866, true, '?'));
}

std::string TerminalCodec::fromTerminal(std::string_view bytes) const {
  std::string text =
      utf8ToCp866(converters_ ? converters_->fromTerminal(bytes) : std::string(bytes));
  for (char& c : text) {
    if (isControl(static_cast<unsigned char>(c)) && c != '\t') c = '?';
  }
  return text;
}

}  // namespace varmikon
