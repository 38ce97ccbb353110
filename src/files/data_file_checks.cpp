#include "files/data_file_checks.h"

#include "codepage/cp866.h"
#include "failure/run_end.h"

namespace varmikon {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// True when the line is valid UTF-8 and holds a Cyrillic letter (А to я, Ё, ё). A line of
// code page 866 with Cyrillic letters in it is almost never valid UTF-8.
bool readsAsUtf8Cyrillic(std::string_view line) {
  bool cyrillic = false;
  for (size_t at = 0; at < line.size();) {
    const auto lead = static_cast<unsigned char>(line[at]);
    size_t length = lead < 0x80             ? 1
                    : (lead & 0xE0) == 0xC0 ? 2
                    : (lead & 0xF0) == 0xE0 ? 3
                    : (lead & 0xF8) == 0xF0 ? 4
                                            : 0;
    if (length == 0 || lead == 0xC0 || lead == 0xC1 || at + length > line.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if (!continuation(static_cast<unsigned char>(line[at + k]))) return false;
    }
    if (length == 2) {
      const unsigned code =
          (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(line[at + 1]) & 0x3Fu);
      if ((code >= 0x410 && code <= 0x44F) || code == 0x401 || code == 0x451) cyrillic = true;
    }
    at += length;
  }
  return cyrillic;
}

std::string convertedName(const std::string& name) { return name + ".cp866"; }

}  // namespace

std::optional<std::string> utf8Problem(const std::string& name, std::string_view content) {
  if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    return cp("varmikon: файл данных ") + name +
           cp(" начинается с метки порядка байтов UTF-8, а программа читает файлы данных "
              "только в кодировке CP866; перекодируйте его командой tail -c +4 ") +
           name + " | iconv -f UTF-8 -t CP866 > " + convertedName(name) + " && mv " +
           convertedName(name) + " " + name;
  }
  int lineNumber = 0;
  for (size_t start = 0; start < content.size();) {
    const size_t end = std::min(content.find('\n', start), content.size());
    ++lineNumber;
    if (readsAsUtf8Cyrillic(content.substr(start, end - start))) {
      return cp("varmikon: файл данных ") + name + cp(" записан в UTF-8 (строка ") +
             std::to_string(lineNumber) +
             cp(" читается как русский текст UTF-8), а программа читает файлы данных только в "
                "кодировке CP866; перекодируйте его командой iconv -f UTF-8 -t CP866 ") +
             name + " > " + convertedName(name) + " && mv " + convertedName(name) + " " + name;
    }
    start = end + 1;
  }
  return std::nullopt;
}

void checkDataLine(const std::string& name, int lineNumber, std::string_view line) {
  for (size_t at = 0; at < line.size(); ++at) {
    const auto byte = static_cast<unsigned char>(line[at]);
    if (byte >= 0x20 && byte != 0x7F) continue;
    const std::string what = byte == '\t'
                                 ? cp("символ табуляции")
                                 : cp("управляющий символ с кодом ") + std::to_string(byte);
    failRun(cp("varmikon: в файле данных ") + name + cp(", строка ") + std::to_string(lineNumber) +
            cp(", колонка ") + std::to_string(at + 1) + cp(", стоит ") + what +
            cp("; в файлах данных колонки заполняются только пробелами"));
  }
}

}  // namespace varmikon
