#include "codepage/cp866.h"

#include <array>

namespace varmikon {
namespace {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string utf8ToCp866(std::string_view utf8) {
  // Each character takes one byte or more: the text fits, written in place and cut after.
  std::string out(utf8.size(), '\0');
  out.resize(utf8ToCp866Into(utf8, out.data()));
  return out;
}

std::string cp866ToUtf8(std::string_view cp866) {
  // The UTF-8 form of every byte, made once: screens are converted row by row at every read.
  struct Form {
    char bytes[3];
    unsigned char length;
  };
  static const auto kForms = [] {
    std::array<Form, 256> forms{};
    for (int b = 0; b < 256; ++b) {
      std::string form;
      appendUtf8(form, cp866ToUnicode(static_cast<unsigned char>(b)));
      form.copy(forms[b].bytes, form.size());
      forms[b].length = static_cast<unsigned char>(form.size());
    }
    return forms;
  }();
  std::string out(cp866.size() * 3, '\0');
  size_t used = 0;
  for (const char ch : cp866) {
    const Form& form = kForms[static_cast<unsigned char>(ch)];
    for (unsigned char k = 0; k < form.length; ++k) out[used++] = form.bytes[k];
  }
  out.resize(used);
  return out;
}

}  // namespace varmikon
