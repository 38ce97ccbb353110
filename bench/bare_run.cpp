// The floor a piped run is held against: a bare process that does the run's input and output
// and nothing else. It reads the answers from standard input and the data files from the
// working folder, each in one read, writes the transcript's number of bytes to standard output
// and a report of the given size to OUT, made beside it and renamed over it as the program
// replaces an earlier report.
//
//   varmikon_bare_run REPORT_BYTES TRANSCRIPT_BYTES

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

std::string readAll(std::istream& in) {
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string readFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return readAll(in);
}

// `bytes` bytes cut from what was read, repeated as often as needed.
std::string filled(const std::string& source, size_t bytes) {
  std::string text;
  text.reserve(bytes);
  while (text.size() < bytes) text.append(source, 0, std::min(source.size(), bytes - text.size()));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: varmikon_bare_run REPORT_BYTES TRANSCRIPT_BYTES\n";
    return 2;
  }
  const size_t reportBytes = std::strtoull(argv[1], nullptr, 10);
  const size_t transcriptBytes = std::strtoull(argv[2], nullptr, 10);
  std::string input = readAll(std::cin);
  for (const char* name : {"BASE1", "BASE2", "BASE3", "BASE10", "BASE20", "BASE30"}) {
    input += readFile(name);
  }
  if (input.empty()) input = " ";
  const std::string transcript = filled(input, transcriptBytes);
  std::cout.write(transcript.data(), static_cast<std::streamsize>(transcript.size()));
  std::cout.flush();
  const std::string report = filled(input, reportBytes);
  const char* const fresh = ".OUT-bare";
  unlink(fresh);
  const int fd = open(fresh, O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0 || write(fd, report.data(), report.size()) != static_cast<ssize_t>(report.size()) ||
      close(fd) != 0 || std::rename(fresh, "OUT") != 0) {
    std::perror("varmikon_bare_run: OUT");
    return 1;
  }
  return 0;
}
