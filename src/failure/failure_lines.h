#pragma once
// Every error line of the program, in one place: "varmikon: " and one Russian sentence,
// in code page 866, which names what failed and where.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "failure/number_problem.h"
#include "failure/report_problem.h"

namespace varmikon::failure_lines {

// Why a typed answer or a numeric field of a file is not a number of its kind.
std::string notAWholeNumber();
std::string notANumber();
std::string wholeNumberOutOfRange();
std::string numberOutOfRange();
std::string signWithoutDigits();
std::string exponentWithoutDigits();
std::string badRepeatCount();
// The words for a problem of a number: one of the above, or "не целое число (неверный
// множитель повторения)" and the like for a bad repeat count; empty for None.
std::string numberProblem(NumberProblem problem);

// A typed answer that is no number of the kind asked; the question in its own words, if known.
std::string badAnswer(std::string_view typed, std::string_view why, std::string_view question);

// A file of answers saved in UTF-16, with the iconv command that converts it to UTF-8;
// encoding: the form as iconv names it (UTF-16, UTF-16LE, UTF-16BE).
std::string answersInUtf16(std::string_view encoding);

// What the program waited for when the input ended.
enum class Awaited { WholeNumber, RealNumber, TextLine, PauseLine };
std::string endOfInput(Awaited awaited, std::string_view question);

// The data and template files.
std::string dataFileMissing(std::string_view name);
// A data file in neither the working folder nor the data folder of the installation.
std::string dataFileMissingHereAndInstalled(std::string_view name,
                                            std::string_view installedFolder);
std::string dataFileUnreadable(std::string_view name);
std::string dataFileLinkLoop(std::string_view name);
std::string dataFileNotOpened(std::string_view name, std::string_view systemReason);
std::string dataFileIsFolder(std::string_view name);
std::string dataFileNotRegular(std::string_view name);
// A file in UTF-8, with the command that converts it to code page 866: one that starts with
// a byte-order mark, or one whose line reads as UTF-8 Cyrillic.
std::string dataFileByteOrderMark(std::string_view name);
std::string dataFileInUtf8(std::string_view name, int line);
// A tab or another control character (its code) in a line, at a column counted from 1.
std::string dataFileControlCharacter(std::string_view name, int line, int column,
                                     unsigned char byte);
std::string dataFileEnds(std::string_view name, int linesRead);
std::string dataFileBadField(std::string_view name, int line, int firstColumn, int lastColumn,
                             std::string_view why);

// The report file: what could not be done with it, and the system's reason.
enum class ReportStep { Create, Replace, Write, Close, UseClosed };
std::string reportFile(std::string_view path, ReportStep step, std::string_view systemReason);
// The report refused before anything is written to it.
std::string reportIsLink(std::string_view path);
// A regular file with another name besides OUT, which writing the report would overwrite.
std::string reportIsHardLink(std::string_view path);
std::string reportNotRegular(std::string_view path);
std::string reportLocked(std::string_view path);
// The file written is no longer the report at its path: removed, or replaced, with its
// folder or alone, while the run went on.
std::string reportRemoved(std::string_view path);

// The screen output lost on the way (a closed pipe, a full device); the report went on.
std::string screenOutputLost();

// The stop of the economic calculation.
std::string degreeDaysOutsideTables(std::int32_t GSOT, int lowest, int highest);

// A design case that cannot be calculated.
std::string layerCountOutside(int count, int highest);
std::string insulationLayerOutside(int layer, int count);
std::string noSuchMaterial(int layer, int material, int highest);
std::string noConductivity(int layer, int material, std::string_view name,
                           std::string_view conditions);

// The signals that end a run: constant text, written from the signal handler.
std::string interrupted();
std::string terminalClosed();
std::string terminated();
// Another signal that ends a run, by its name ("SIGQUIT").
std::string endedBySignal(std::string_view signalName);

// A fault of the program itself.
std::string internalError(std::string_view what);

// The teacher's check, varmikon-check: "varmikon-check: " and one sentence. Folders and
// files are named as the teacher gave them, in code page 866.

// One of the program's own lines, said by the check.
std::string checkSays(std::string_view programLine);
// A data file of the folder named by --data, which stands for the working folder.
std::string checkDataFileMissing(std::string_view folder, std::string_view name);
std::string checkDataFileIsFolder(std::string_view folder, std::string_view name);
std::string checkDataFile(std::string_view folder, std::string_view programLine);
// Neither --data nor the working folder nor the installation has the data files.
std::string checkNoDataForRows();
std::string checkNoDataForReplay();
std::string checkClassFolderUnreadable(std::string_view folder, std::string_view systemReason);
// A class folder in which no answer file could be replayed.
std::string checkNothingToReplay(std::string_view folder);
std::string checkReplayNotStarted(std::string_view what);

// The table of --csv, refused before anything is written, or not written.
enum class TableRefusal { Link, NotRegular, OneOfTheFiles, NotATable, Unopenable };
std::string checkTableRefused(std::string_view path, TableRefusal why,
                              std::string_view systemReason = {});
std::string checkTableNotWritten(std::string_view path, std::string_view systemReason);

// A handed-in file that is no report of the program: why, and at which line.
std::string notAReport(ReportProblem problem);

// The check's verdict on a report, and its parts. "согласован", or "не согласован: " and
// the differences given (code page 866), with the count of the rest when `more` is above 0.
std::string verdictConsistent();
// Every difference rests on an insulation's conductivity printed as asterisks that the data
// files given do not hold.
std::string verdictUnverifiable();
std::string verdictInconsistent(std::span<const std::string> differences, size_t more);
// A printed result against the recomputed one; an empty one is a result not reached.
std::string verdictDifference(std::string_view quantity, std::string_view printed,
                              std::string_view recomputed);
// A report that ends early, after the section named (in the genitive), or at the stop for
// degree-days; then what the lines before the end gave.
std::string verdictIncompleteAfter(std::string_view section);
std::string verdictIncompleteAtDegreeDayStop();
std::string verdictIncompleteInBanner();
std::string verdictUpToHere(std::string_view incomplete);
std::string verdictStudentLineBlank();
// "преобразован (...), " before the verdict of a converted report.
std::string verdictConverted(std::span<const ReportConversionWay> ways);

// What a difference of the check names, and what one side of it holds instead of a figure.
// A line the report or the recomputation lacks, and a row of a table one of them lacks.
std::string differenceNoLine();
std::string differenceNoRow();
// The row of the surface table at a thickness AD, as printed; a figure of that row.
std::string differenceSurfaceRow(std::string_view AD);
std::string differenceSurfaceFigure(std::string_view figure, std::string_view AD);
std::string differenceLayerCount();
// Layers are counted from 1.
std::string differenceLayerMaterial(int layer);
std::string differenceInsulationThickness(int layer);
std::string differenceEconomicResistance();
std::string differenceStoppedAtDegreeDays();
// The records held against the data files: the city's, the room's, a layer's material.
std::string differenceCityRow();
std::string differenceRoomRow();
std::string differenceBuildingType();
std::string differenceLayerMaterialRow(int layer);
// Not in the data file named (BASE1), or there for another building type only.
std::string differenceNotInData(std::string_view file);
std::string differenceOtherTypeInData(std::string_view file);

// The replay of an answer file against the report handed in beside it.
std::string replaySame();
std::string replayDiffers(int lineNumber, std::string_view handedIn, std::string_view replayed);
std::string replayNoReportBeside(std::string_view results);
std::string replayNoResults();
std::string replayReportUnreadable();
std::string replayRunFailed(std::string_view errorLine);

// The signals that stop the check: the temporary folders are gone by then.
std::string checkInterrupted();
std::string checkTerminalClosed();
std::string checkTerminated();

}  // namespace varmikon::failure_lines
