#pragma once
// The materials list: names and densities in four pages, each ended by a pause.

namespace varmikon {

class Console;
class MaterialTable;

void showMaterialList(const MaterialTable& table, Console& console);

}  // namespace varmikon
