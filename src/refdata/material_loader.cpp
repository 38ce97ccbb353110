#include "refdata/material_loader.h"

#include <cstdint>
#include <string>

#include "notation/bound_format.h"

namespace varmikon {
namespace {

constexpr int kHeadLines = 9;
constexpr size_t kCaptionLength = 80;

// A material's row: its name, density, conductivities and heat-assimilation coefficients.
using MaterialRow = LineSchema<std::string, float, float, float, float, float>;

const MaterialRow kNarrowRow(R"(3X, A37, 3X, F4.0, 4X, F4.2, 3X, F4.2, 3X, F5.2, 3X, F5.2)"_format);
// The metals' values need six columns each.
const MaterialRow kWideRow(R"(3X, A37, 3X, F4.0, 3X, F6.2, 1X, F6.2, 1X, F6.2, 2X, F6.2)"_format);

// One group of rows in the file: the lines before it, whether the last of those is its
// caption, and its rows.
struct FileGroup {
  int number;
  int openingLines;
  bool captioned;
  int firstRow;
  int lastRow;
  const MaterialRow& layout;
};

const FileGroup kGroups[] = {
    {1, 2, false, 1, 9, kNarrowRow},   {2, 4, true, 10, 19, kNarrowRow},
    {3, 4, true, 20, 27, kNarrowRow},  {4, 4, true, 28, 38, kNarrowRow},
    {5, 3, false, 39, 39, kNarrowRow}, {6, 3, false, 40, 41, kWideRow},
};

void readMaterial(DataFile& file, const MaterialRow& layout, Material& material) {
  file.readFields(layout, material.name, material.density, material.conductivityA,
                  material.conductivityB, material.assimilationA, material.assimilationB);
}

void readGroup(DataFile& file, const FileGroup& group, MaterialTable& table) {
  const int skipped = group.captioned ? group.openingLines - 1 : group.openingLines;
  for (int i = 0; i < skipped; ++i) file.readLine();
  if (group.captioned) table.caption(group.number) = file.readTextLine(kCaptionLength);
  for (int number = group.firstRow; number <= group.lastRow; ++number) {
    readMaterial(file, group.layout, table.at(number));
  }
}

}  // namespace

void loadMaterials(MaterialTable& table, DataFiles& files) {
  files.readParsed<MaterialTable>("BASE3", table, [](DataFile& file, MaterialTable& materials) {
    for (int i = 0; i < kHeadLines; ++i) file.readLine();
    for (const FileGroup& group : kGroups) readGroup(file, group, materials);
  });
}

}  // namespace varmikon
