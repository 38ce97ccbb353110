#pragma once
// Design cases and materials for the tests of the results stage, filled as the dialog would.

#include <string>
#include <string_view>
#include <vector>

#include "model/design_case.h"
#include "refdata/material.h"

namespace varmikon {

// A text of code page 866 blank-padded to its field, from UTF-8.
std::string padded(std::string_view utf8, size_t length);

// Materials with the values of the materials file for the numbers the tests use:
// 1 reinforced concrete, 7 aerated concrete 600, 9 complex mortar, 10 solid clay brick,
// 14 ceramic hollow brick, 15 silicate hollow brick, 20 pine across the grain,
// 28 and 31 mineral wool mats, 33 polystyrene foam 100, 40 steel; captions of groups 2-4.
MaterialTable testMaterials();

// The road of one run: Горький (TN -30, TOT -4.1, ZOT 218, humidity zone 2), room 2
// (tв 20, eв 1286 Pa, regime 2), an external wall (DT 4.0), conditions B; layers: 0.38 m
// of clay brick (10), the insulation layer 2 of mineral wool 125 (28), 0.02 m of mortar (9).
DesignCase roadCase();

// The same room and region with the given layers (material, thickness) and insulation layer.
DesignCase caseWithLayers(const std::vector<Layer>& layers, int insulationLayer);

// The ten heading lines of the surface-temperature table and its bottom line, in UTF-8.
const std::vector<std::string>& expectedSurfaceHeading();
const std::string& expectedSurfaceBottom();

// The lines of a report in UTF-8; every line must end with CR LF.
std::vector<std::string> reportLines(const std::string& bytes);

}  // namespace varmikon
