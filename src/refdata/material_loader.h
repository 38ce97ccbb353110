#pragma once
// Reading the materials file BASE3, with its group captions, into the materials table.

#include "files/data_files.h"
#include "refdata/material.h"

namespace varmikon {

// Reads BASE3 afresh: the materials of its six groups and the captions of groups 2 to 4.
void loadMaterials(MaterialTable& table, DataFiles& files);

}  // namespace varmikon
