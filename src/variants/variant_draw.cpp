/*
 * Draws variants at random and keeps those the program can calculate to the end. drawOne picks
 * region, room, element and layers from the tables of sensible materials; drawVariants repeats it
 * until the result differs enough from the variant before and givesCompleteReport accepts it. That
 * check runs the real calculation on the design case made by designCaseOf. All choices come from
 * one generator, so the order of the draws is part of the result: with the same data, a seed gives
 * the same variants only while that order stays.
 */
#include "variants/variant_draw.h"

#include <span>
#include <stdexcept>

#include "calc/economic.h"
#include "calc/sanitary.h"
#include "codepage/cp866.h"
#include "norms/economic_table.h"
#include "norms/operating_conditions.h"
#include "norms/room_classes.h"
#include "norms/temperature_difference.h"
#include "refdata/room.h"
#include "report/input_sections.h"

namespace varmikon {
namespace {

constexpr int kConstructionTypes = 3;

// Materials first to last of a group of BASE3, each laid in a thickness from minCm to maxCm
// by stepCm.
struct MaterialChoice {
  // Both ends are included, for the material numbers and for the thicknesses.
  int first, last;
  int minCm, maxCm, stepCm;
};

// What each place of the layers may be made of, by the kind of element. The numbers are
// the groups of BASE3: I concretes and mortars 1-9, II brickwork 10-19, III wood 20-27,
// IV insulation 28-38, V the expanded clay fill 39.
struct ElementLayers {
  std::vector<MaterialChoice> innerFinish, structure, insulation, outerFinish;
};

// The tables are built once and shared by all draws. Types 1 and 2 are wall and roof; any other
// number gets the floor.
const ElementLayers& layersOf(int constructionType) {
  static const ElementLayers kWall{
      {{8, 9, 1, 3, 1}, {24, 24, 1, 2, 1}, {25, 26, 1, 2, 1}},
      {{1, 1, 10, 20, 2}, {3, 7, 20, 40, 5}, {10, 19, 25, 51, 13}, {20, 20, 10, 20, 5}},
      {{28, 38, 0, 0, 1}},
      {{8, 9, 2, 3, 1}, {10, 11, 12, 12, 1}}};
  static const ElementLayers kRoof{{{8, 9, 1, 2, 1}},
                                   {{1, 1, 10, 22, 2}, {5, 6, 20, 30, 5}},
                                   {{28, 39, 0, 0, 1}},
                                   {{8, 8, 2, 4, 1}}};
  static const ElementLayers kFloor{{{22, 22, 2, 3, 1}, {25, 25, 2, 3, 1}, {8, 8, 2, 4, 1}},
                                    {{1, 2, 16, 22, 2}},
                                    {{28, 39, 0, 0, 1}},
                                    {{8, 9, 1, 2, 1}}};
  return constructionType == 1 ? kWall : constructionType == 2 ? kRoof : kFloor;
}

// Takes three numbers from the generator for each layer, even where only one thickness is
// possible. The choices must not be empty.
VariantLayer drawLayer(std::span<const MaterialChoice> choices, VariantRandom& random) {
  const auto which = random.below(static_cast<int>(choices.size()));
  const MaterialChoice& choice = choices[static_cast<size_t>(which)];
  VariantLayer layer;
  layer.materialNo = choice.first + random.below(choice.last - choice.first + 1);
  // Brickwork from 25 to 51 cm by 13 has (51 - 25) / 13 + 1 = 3 thicknesses: 25, 38 and 51. The
  // insulation's 0 to 0 gives one, and its step of 1 keeps the division valid.
  const int steps = (choice.maxCm - choice.minCm) / choice.stepCm + 1;
  layer.thicknessCm = choice.minCm + choice.stepCm * random.below(steps);
  return layer;
}

// A room marked for cities of design temperature −31 °C or colder, "(tн<=-31 С)".
bool forColdCities(const Room& room) { return room.name.find("<=-31") != std::string::npos; }

Variant drawOne(VariantRandom& random) {
  Variant variant;
  variant.regionNo = 1 + random.below(RegionTable::kCount);
  variant.roomNo = 1 + random.below(RoomTable::kCount);
  variant.constructionType = 1 + random.below(kConstructionTypes);
  const ElementLayers& element = layersOf(variant.constructionType);
  const bool innerFinish = random.below(2) == 1;
  if (innerFinish) variant.layers.push_back(drawLayer(element.innerFinish, random));
  variant.layers.push_back(drawLayer(element.structure, random));
  variant.layers.push_back(drawLayer(element.insulation, random));
  // Taken right after the insulation is added, so the size is its place counted from 1: 3 with an
  // inner finish, 2 without.
  variant.insulationLayer = static_cast<int>(variant.layers.size());
  variant.layers.back().thicknessCm = 0;
  variant.layers.push_back(drawLayer(element.outerFinish, random));
  return variant;
}

// The thickest insulation a variant may need: a sensible construction, far from the
// search's end at 2 m.
constexpr float kThickestInsulation = 0.6f;

bool givesCompleteReport(const Variant& variant, const ReferenceData& data) {
  // A room marked for cold cities is accepted at -31 and refused at -30.
  if (forColdCities(data.rooms.at(variant.roomNo)) &&
      data.regions.at(variant.regionNo).designOutdoorTemp > -31) {
    return false;
  }
  const DesignCase designCase = designCaseOf(variant, data);
  for (const Layer& layer : designCase.layers) {
    // Material number 0 marks an unused place in the fixed array of layers and is not looked up.
    if (layer.materialNo != 0 &&
        conductivityUnder(data.materials.at(layer.materialNo), designCase.conditions) <= 0) {
      return false;
    }
  }
  // Column 0 means that the economic table has none for these degree-days.
  if (economicColumn(degreeDays(designCase)) == 0) return false;
  // Only the thickness found matters here, so the steps of the search reported to the callback are
  // dropped.
  const SanitaryResult sanitary =
      findInsulationThickness(designCase, data.materials, [](float, float) {});
  return sanitary.AD <= kThickestInsulation;
}

std::vector<int> materialsOf(const Variant& variant) {
  std::vector<int> materials;
  for (const VariantLayer& layer : variant.layers) materials.push_back(layer.materialNo);
  return materials;
}

// The first variant has none before it and passes. After that the region must change, and the
// materials or the element as well; other thicknesses alone do not count. Only the neighbour is
// compared, so variants further apart may be alike.
bool differsEnough(const Variant& variant, const Variant* before) {
  return !before || (variant.regionNo != before->regionNo &&
                     (materialsOf(variant) != materialsOf(*before) ||
                      variant.constructionType != before->constructionType));
}

constexpr int kMostTries = 10000;

}  // namespace

// A SplitMix64 step: the state only advances by a fixed odd number, wrapping at 64 bits, and the
// mixing works on a copy. Changing a constant or a shift changes the variants of every seed.
std::uint64_t VariantRandom::next() {
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Gives 0 to count - 1; count must be positive. The remainder is taken unsigned, before narrowing
// to int, so it cannot be negative.
int VariantRandom::below(int count) {
  return static_cast<int>(next() % static_cast<std::uint64_t>(count));
}

DesignCase designCaseOf(const Variant& variant, const ReferenceData& data) {
  DesignCase designCase;
  designCase.region = data.regions.at(variant.regionNo);
  designCase.roomNumber = variant.roomNo;
  designCase.room = data.rooms.at(variant.roomNo);
  designCase.constructionType = variant.constructionType;
  designCase.elementName = elementNameOf(variant.constructionType);
  designCase.dt = normativeDt(roomGroupOf(variant.roomNo), variant.constructionType);
  designCase.layerCount = static_cast<std::int32_t>(variant.layers.size());
  designCase.insulationLayer = variant.insulationLayer;
  for (size_t i = 0; i < variant.layers.size() && i < DesignCase::kMaxLayers; ++i) {
    designCase.layers[i].materialNo = variant.layers[i].materialNo;
    // Centimetres become metres, 25 to 0.25; the insulation's 0 stays 0.
    designCase.layers[i].thickness = static_cast<float>(variant.layers[i].thicknessCm / 100.0);
  }
  // Needs the room and the region set above.
  designCase.conditions =
      operatingConditions(designCase.room.humidityRegime, designCase.region.humidityZone);
  return designCase;
}

std::vector<Variant> drawVariants(const ReferenceData& data, int count, std::uint64_t seed) {
  VariantRandom random(seed);
  std::vector<Variant> variants;
  for (int number = 1; number <= count; ++number) {
    // Fetched anew for each variant, because push_back may move the elements.
    const Variant* before = variants.empty() ? nullptr : &variants.back();
    int tries = 0;
    Variant variant;
    do {
      // The limit holds for each variant separately: the ten-thousandth try is still made, the
      // next one throws. Without it, data that allow no complete report would loop forever.
      if (++tries > kMostTries) {
        throw std::runtime_error(cp("в файлах данных не нашлось варианта с полным отчетом"));
      }
      // Each try replaces the whole variant, and the cheap comparison comes before the
      // calculation.
      variant = drawOne(random);
    } while (!differsEnough(variant, before) || !givesCompleteReport(variant, data));
    // Numbered only once accepted, so refused tries leave no gaps.
    variant.number = number;
    variants.push_back(variant);
  }
  return variants;
}

}  // namespace varmikon
