/*
 * Writes one line for each read of the program's dialog, in the order the reads come, so a line
 * added or dropped shifts every answer after it. The number of lines depends on the layers.
 */
#include "variants/testing/variant_answers.h"

#include "variants/variant_sheet.h"

namespace varmikon {

std::string answersFor(const Variant& variant, const std::string& student,
                       const std::string& title) {
  std::string answers(9, '\n');
  const auto line = [&answers](const std::string& text) { answers += text + "\n"; };
  line(student);
  line(title);
  line("0");
  line("");
  line(std::to_string(variant.regionNo));
  line("0");
  line("");
  line(std::to_string(variant.roomNo));
  line("0");
  line(std::to_string(variant.constructionType));
  line("0");
  line(std::to_string(variant.layers.size()));
  if (variant.layers.size() > 1) line(std::to_string(variant.insulationLayer));
  line("0");
  for (int page = 0; page < 4; ++page) line("");
  line("0");
  for (const VariantLayer& layer : variant.layers) line(std::to_string(layer.materialNo));
  line("0");
  line("");
  for (size_t i = 0; i < variant.layers.size(); ++i) {
    // The insulation is counted from 1 and gets no thickness line: with insulation second of
    // three, layers 1 and 3 are typed.
    if (static_cast<int>(i + 1) != variant.insulationLayer) {
      line(typedThickness(variant.layers[i].thicknessCm));
    }
  }
  line("0");
  line("");
  return answers;
}

}  // namespace varmikon
