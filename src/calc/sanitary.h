#pragma once
// The search for the insulation thickness by the sanitary-hygienic requirement.

#include <functional>

#include "model/design_case.h"
#include "model/sanitary_result.h"
#include "refdata/material.h"

namespace varmikon {

// Called for every thickness tried whose inner surface is not below 0 °C, before the
// step's stop test: the thickness AD (m) and the inner-surface temperature (°C).
using SurfaceRowHook = std::function<void(float AD, float surfaceTemp)>;

// Constants of the surface heat transfer and the search, held in 32 bits as every real.
inline constexpr float kInnerCoefficient = 8.7f;   // W/(m²·°C)
inline constexpr float kOuterResistance = 0.0453f;  // m²·°C/W
inline constexpr float kThicknessStep = 0.02f;     // m
inline constexpr int kMostSteps = 100;

// Resistance of the construction with every layer as it stands, surfaces included.
float resistanceBeforeInsulation(const DesignCase& designCase, const MaterialTable& materials);

// Tries insulation thicknesses of 0.02 m, 0.04 m, ... up to 2.00 m until the inner surface
// is within DT of the room air; the thickness found is the result's AD.
SanitaryResult findInsulationThickness(const DesignCase& designCase,
                                       const MaterialTable& materials,
                                       const SurfaceRowHook& rowHook);

// The same search from a given resistance of the construction before insulation: every
// result depends on the other layers' thicknesses only through it.
SanitaryResult findInsulationThicknessFrom(const DesignCase& designCase,
                                           const MaterialTable& materials, float R0,
                                           const SurfaceRowHook& rowHook);

}  // namespace varmikon
