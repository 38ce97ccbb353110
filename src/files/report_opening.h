#pragma once
// Opens the report file OUT for one run: never through a symbolic link, only a regular
// file, and held under an exclusive lock so that two runs in one folder cannot mix their
// reports.

#include <string>

namespace varmikon {

// Opens (creating if absent) the report for appending and locks it for the whole run;
// returns the descriptor. Ends the run, touching nothing, when the path is a symbolic link,
// is not a regular file, is a regular file with another name too (a hard link), or is
// locked by another run.
int openReportFile(const std::string& path);

// Empties the report for the run's first line and returns the descriptor to write it to.
// An earlier report is replaced by a new empty file made beside it, locked and renamed over
// it, which never waits for the disk to finish writing the earlier one out, as emptying it
// in place can; where that cannot be done (the folder read-only, the file someone else's,
// OUT changed meanwhile) it is emptied in place. Ends the run if it cannot be emptied.
int emptyReportFile(int fd, const std::string& path);

}  // namespace varmikon
