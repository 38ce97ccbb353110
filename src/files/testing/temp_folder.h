#pragma once
// A fresh working folder for a test, removed with everything in it afterwards.

#include <string>

namespace varmikon {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Writes a file in the folder, bytes as given.
  void write(const std::string& name, const std::string& bytes) const;
  // The bytes of a file in the folder; empty if it does not exist.
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};

// The bytes of any file; empty if it does not exist.
std::string readWholeFile(const std::string& path);

// Copies the shipped data files (BASE1 ... BASE30) into the folder.
void copyShippedData(const std::string& folder);

// Lines (code page 866) joined with CR LF after each, as a report holds them.
std::string crlfLines(const std::initializer_list<std::string>& lines);

}  // namespace varmikon
