// `cmake --install` into a fresh prefix: the program, its data files and the example answer
// files in place with their bytes kept, a manual page that names where they went, and an
// installed copy that runs an example on the installed data.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "codepage/cp866.h"
#include "files/testing/temp_folder.h"
#include "control/testing/process_run.h"

namespace varmikon {
namespace {

namespace fs = std::filesystem;

const char* const kDataFiles[] = {"BASE1", "BASE2", "BASE3", "BASE10", "BASE20", "BASE30"};

std::set<std::string> fileNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The example answer files and their notes, as the sources hold them.
std::set<std::string> shippedExamples() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(VARMIKON_EXAMPLES_DIR)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".txt" || name == "README.md") names.insert(name);
  }
  return names;
}

// GCC 12 sees an overlapping copy in std::string's insert, inlined here, where none can
// happen (GCC bug 105329); the warning is silenced for this function only.
#pragma GCC diagnostic push
#ifndef __clang__  // clang has no such warning
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
// A path as the page's roff source writes it: each hyphen escaped, so it prints as typed.
std::string roffText(std::string text) {
  for (size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at + 2)) {
    text.insert(at, "\\");
  }
  return text;
}
#pragma GCC diagnostic pop

// A report line with the line ends around it.
std::string reportLine(const std::string& utf8) { return "\r\n" + cp(utf8) + "\r\n"; }

// The build installed into a prefix of its own, one for each test.
class InstalledCopy : public testing::Test {
 protected:
  void SetUp() override {
    const ProcessResult install = runCommandProcess(
        {VARMIKON_CMAKE_COMMAND, "--install", VARMIKON_BUILD_DIR, "--prefix", prefix_.path()},
        prefix_.path(), "");
    ASSERT_EQ(install.status, 0) << install.output << install.errors;
  }

  std::string installed(const std::string& relative) const { return prefix_.file(relative); }
  std::string dataFolder() const { return installed("share/varmikon"); }
  std::string examplesFolder() const { return installed("share/doc/varmikon/examples"); }
  std::string manualPage() const { return installed("share/man/man1/varmikon.1"); }

 private:
  const TempFolder prefix_;
};

TEST_F(InstalledCopy, PutsOnlyTheProgramAndTheCheckInBin) {
  EXPECT_EQ(fileNames(installed("bin")), (std::set<std::string>{"varmikon", "varmikon-check"}));
  for (const char* program : {"bin/varmikon", "bin/varmikon-check"}) {
    EXPECT_NE(fs::status(installed(program)).permissions() & fs::perms::owner_exec,
              fs::perms::none)
        << program;
  }
}

TEST_F(InstalledCopy, KeepsTheDataFilesAndTheirNotesByteForByte) {
  std::set<std::string> expected(std::begin(kDataFiles), std::end(kDataFiles));
  expected.insert("README.md");
  EXPECT_EQ(fileNames(dataFolder()), expected);
  for (const std::string& name : expected) {
    const std::string shipped = readWholeFile(std::string(VARMIKON_DATA_DIR) + "/" + name);
    ASSERT_FALSE(shipped.empty()) << name;
    EXPECT_TRUE(readWholeFile(dataFolder() + "/" + name) == shipped)
        << name << " differs from data/";
  }
}

TEST_F(InstalledCopy, InstallsEveryExampleWithItsNotes) {
  const std::set<std::string> shipped = shippedExamples();
  ASSERT_EQ(shipped.count("moscow-brick-wall.txt"), 1u);
  EXPECT_EQ(fileNames(examplesFolder()), shipped);
  for (const std::string& name : shipped) {
    if (name == "README.md") continue;  // the notes say how to run one from the install
    EXPECT_TRUE(readWholeFile(examplesFolder() + "/" + name) ==
                readWholeFile(std::string(VARMIKON_EXAMPLES_DIR) + "/" + name))
        << name << " differs from examples/";
  }
}

// The installed notes give the command for the installed program and answer files, and it
// works as written, in a folder of its own.
TEST_F(InstalledCopy, ExamplesNotesRunAnExampleFromTheInstall) {
  const std::string notes = readWholeFile(examplesFolder() + "/README.md");
  EXPECT_EQ(notes.find("../build/varmikon"), std::string::npos) << notes;
  const size_t start = notes.find("\n    mkdir -p ");
  ASSERT_NE(start, std::string::npos) << notes;
  const std::string command = notes.substr(start + 5, notes.find('\n', start + 1) - start - 5);
  EXPECT_NE(command.find(" < " + examplesFolder() + "/moscow-brick-wall.txt"), std::string::npos)
      << command;

  const TempFolder work;
  const ProcessResult run = runCommandProcess(
      {"bash", "-c", "PATH=\"" + installed("bin") + ":$PATH\"; " + command}, work.path(), "");
  ASSERT_EQ(run.status, 0) << command << "\n" << run.errors;
  const std::string report = readWholeFile(work.file("varmikon-example/OUT"));
  // Rэк 1.6 at 4000 degree-days: ADU = .06 + (1.6 - 1.555) * .064 = .0629.
  EXPECT_NE(report.find(reportLine("           РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=  .06 [м]")),
            std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(work.file("varmikon-example/transcript.txt")));
}

TEST_F(InstalledCopy, ManualPageNamesTheInstalledFolders) {
  const std::string page = readWholeFile(manualPage());
  ASSERT_FALSE(page.empty());
  EXPECT_NE(page.find("cp " + roffText(dataFolder()) + "/BASE* ."), std::string::npos) << page;
  EXPECT_NE(page.find("varmikon < " + roffText(examplesFolder()) + "/moscow\\-brick\\-wall.txt"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find('@'), std::string::npos) << "a folder left unfilled:\n" << page;
}

TEST_F(InstalledCopy, ManualPageRendersWithoutWarnings) {
  // -k reads the page as UTF-8; -P-cbou asks for plain text without bold or underlining.
  const ProcessResult render = runCommandProcess(
      {"groff", "-k", "-man", "-Tutf8", "-ww", "-P-cbou", manualPage()}, installed(""), "");
  if (render.status == 127) GTEST_SKIP() << "groff is not installed";
  ASSERT_EQ(render.status, 0) << render.errors;
  EXPECT_EQ(render.errors, "");
  // The commands print as typed, so they work when copied from the page.
  EXPECT_NE(render.output.find("cp " + dataFolder() + "/BASE* ."), std::string::npos)
      << render.output;
  EXPECT_NE(render.output.find("varmikon < " + examplesFolder() + "/moscow-brick-wall.txt"),
            std::string::npos)
      << render.output;
  EXPECT_NE(render.output.find("iconv -f CP866 -t UTF-8 OUT"), std::string::npos)
      << render.output;
  EXPECT_NE(render.output.find("НАЖМИТЕ ENTER"), std::string::npos) << render.output;
}

TEST_F(InstalledCopy, RunsAnInstalledExampleOnTheInstalledData) {
  const TempFolder work;
  for (const char* name : kDataFiles) {
    fs::copy_file(dataFolder() + "/" + name, work.file(name));
  }
  const ProcessResult run =
      runProgramProcess(installed("bin/varmikon"), work.path(),
                        readWholeFile(examplesFolder() + "/moscow-brick-wall.txt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  const std::string report = work.read("OUT");
  // Moscow, TN -26, a living room of 18 °C, a wall with DT 4: RTR = 44 / (8.7 * 4) = 1.2644.
  EXPECT_NE(report.find(reportLine(
                "           ТРЕБУЕМОЕ СОПРОТИВЛЕНИЕ ТЕПЛОПЕРЕДАЧЕ RTR =  1.264(м.кв С)/Вт")),
            std::string::npos);
  // TOT -3.6, ZOT 213: GSOT = (18 + 3.6) * 213 = 4600.8, cut to 4600.
  EXPECT_NE(report.find(reportLine("           ГРАДУСО-СУТКИ ОТОПИТЕЛЬНОГО ПЕРИОДА GSOT= 4600")),
            std::string::npos);
}

// In an empty folder the installed program reads the data files of its installation, and
// writes OUT in the folder it runs in.
TEST_F(InstalledCopy, RunsAnExampleInAnEmptyFolderOnTheInstalledData) {
  const TempFolder work;
  const ProcessResult run =
      runProgramProcess(installed("bin/varmikon"), work.path(),
                        readWholeFile(examplesFolder() + "/moscow-brick-wall.txt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(fileNames(work.path()), std::set<std::string>{"OUT"});
  // Rэк 1.6 at 4000 degree-days: ADU = .06 + (1.6 - 1.555) * .064 = .0629.
  EXPECT_NE(work.read("OUT").find(
                reportLine("           РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=  .06 [м]")),
            std::string::npos);
}

// A teacher's edited BASE1 in the working folder is the one read.
TEST_F(InstalledCopy, WorkingFolderDataFileWinsOverTheInstalledOne) {
  const TempFolder work;
  std::string regions = readWholeFile(dataFolder() + "/BASE1");
  const size_t moscow = regions.find(cp("Москва"));
  ASSERT_NE(moscow, std::string::npos);
  regions.replace(moscow, cp("Лесной").size(), cp("Лесной"));
  work.write("BASE1", regions);
  const ProcessResult run =
      runProgramProcess(installed("bin/varmikon"), work.path(),
                        readWholeFile(examplesFolder() + "/moscow-brick-wall.txt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::string report = work.read("OUT");
  EXPECT_NE(report.find(cp("Лесной")), std::string::npos);
  EXPECT_EQ(report.find(cp("Москва")), std::string::npos);
}

TEST_F(InstalledCopy, FileMissingFromBothPlacesNamesThemBoth) {
  const TempFolder work;
  fs::remove(dataFolder() + "/BASE2");
  const ProcessResult run =
      runProgramProcess(installed("bin/varmikon"), work.path(),
                        readWholeFile(examplesFolder() + "/moscow-brick-wall.txt"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("varmikon: в рабочей папке и в " +
                            fs::path(dataFolder()).lexically_normal().string() +
                            " нет файла данных BASE2"),
            std::string::npos)
      << run.errors;
}

// An installation moved under a folder whose path is longer than the system's limit for
// one path (PATH_MAX, 4096 bytes), and run by a relative path from a working folder there:
// it still finds its data, and a file missing from both places names them both. The shell
// builds the folders one step at a time and removes them itself, as no single path reaches.
TEST_F(InstalledCopy, UnderAPathLongerThanPathMaxItFindsItsDataAndNamesBothPlaces) {
  const TempFolder work;
  work.write("answers.txt", readWholeFile(examplesFolder() + "/moscow-brick-wall.txt"));
  const std::string script = R"sh(
    set -e
    trap 'cd "$0" && rm -rf deep' EXIT
    step=$(printf 'd%.0s' $(seq 200))
    mkdir deep && cd deep
    for i in $(seq 25); do mkdir "$step" && cd "$step"; done
    test "$(pwd | wc -c)" -gt 4096
    mv "$1/bin" "$1/share" . && mkdir work && cd work
    set +e
    ../bin/varmikon < "$0/answers.txt" > /dev/null 2> "$0/errors-first"
    echo "first $?"
    cp OUT "$0/OUT"
    rm OUT ../share/varmikon/BASE2
    ../bin/varmikon < "$0/answers.txt" > /dev/null 2> "$0/errors-second"
    echo "second $?"
  )sh";
  const ProcessResult run =
      runCommandProcess({"bash", "-c", script, work.path(), installed("")}, work.path(), "");
  EXPECT_EQ(run.output, "first 0\nsecond 1\n") << run.errors << work.read("errors-first");
  // A sanitizer's runtime may note on standard error that it cannot name the program.
  EXPECT_EQ(work.read("errors-first").find("varmikon:"), std::string::npos)
      << work.read("errors-first");
  // Rэк 1.6 at 4000 degree-days: ADU = .06 + (1.6 - 1.555) * .064 = .0629.
  EXPECT_NE(work.read("OUT").find(
                reportLine("           РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=  .06 [м]")),
            std::string::npos);
  EXPECT_NE(work.read("errors-second")
                .find("varmikon: в рабочей папке и в ../share/varmikon нет файла данных BASE2\n"),
            std::string::npos)
      << work.read("errors-second");
  EXPECT_FALSE(fs::exists(work.file("deep")));
}

TEST_F(InstalledCopy, CheckPageRendersWithoutWarnings) {
  const ProcessResult render =
      runCommandProcess({"groff", "-k", "-man", "-Tutf8", "-ww", "-P-cbou",
                         installed("share/man/man1/varmikon-check.1")},
                        installed(""), "");
  if (render.status == 127) GTEST_SKIP() << "groff is not installed";
  ASSERT_EQ(render.status, 0) << render.errors;
  EXPECT_EQ(render.errors, "");
  EXPECT_NE(render.output.find(dataFolder()), std::string::npos) << render.output;
}

// The installed check finds the installed data from a folder that holds none.
TEST_F(InstalledCopy, CheckHoldsAReportAgainstTheInstalledData) {
  const TempFolder work;
  const ProcessResult run =
      runProgramProcess(installed("bin/varmikon"), work.path(),
                        readWholeFile(examplesFolder() + "/moscow-brick-wall.txt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  const ProcessResult check =
      runCommandProcess({installed("bin/varmikon-check"), "OUT"}, work.path(), "");
  EXPECT_EQ(check.status, 0) << check.output << check.errors;
  EXPECT_EQ(check.output, "OUT: Петров П.П., АФ, 2 курс, гр. 21 - согласован\n");
  EXPECT_EQ(check.errors, "");
}

}  // namespace
}  // namespace varmikon
