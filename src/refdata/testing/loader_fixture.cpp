#include "refdata/testing/loader_fixture.h"

#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "refdata/testing/fixed_line.h"

namespace varmikon {

LoaderFixture::LoaderFixture(std::string fileName, size_t answers)
    : terminal(std::vector<std::string>(answers)), fileName_(std::move(fileName)) {}

void LoaderFixture::load() {
  folder.write(fileName_, crlfFile(lines));
  runLoader(console, files);
}

std::string LoaderFixture::failedLoad() {
  try {
    load();
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.status(), 1);
    return cp866ToUtf8(end.message());
  }
  ADD_FAILURE() << "the load went through";
  return {};
}

std::string stored(const std::string& utf8, size_t length) {
  std::string text = cp(utf8);
  text.resize(length, ' ');
  return text;
}

}  // namespace varmikon
