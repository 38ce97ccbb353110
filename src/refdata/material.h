#pragma once
// The building materials of the file BASE3, with the captions of three of their groups.

#include <array>
#include <string>

namespace varmikon {

struct Material {
  std::string name = std::string(37, ' ');
  float density = 0;        // kg/m³
  float conductivityA = 0;  // W/(m·°C) under operating conditions A
  float conductivityB = 0;  // under B
  float assimilationA = 0;  // heat-assimilation coefficient S, W/(m²·°C), under A
  float assimilationB = 0;  // under B
};

// The 41 materials, numbered from 1 in file order, and the captions of groups 2, 3 and 4.
class MaterialTable {
 public:
  static constexpr int kCount = 41;
  Material& at(int number) { return records_.at(static_cast<size_t>(number - 1)); }
  const Material& at(int number) const { return records_.at(static_cast<size_t>(number - 1)); }
  // Caption of group 2, 3 or 4: a text line of 80 characters.
  std::string& caption(int group) { return captions_.at(static_cast<size_t>(group - 2)); }
  const std::string& caption(int group) const { return captions_.at(static_cast<size_t>(group - 2)); }

 private:
  std::array<Material, kCount> records_{};
  std::array<std::string, 3> captions_{std::string(80, ' '), std::string(80, ' '),
                                       std::string(80, ' ')};
};

}  // namespace varmikon
