#pragma once
// Which group caption of the materials table stands above a layer's row. The screen's
// properties table and the report's tables use ranges that differ for material 15.

namespace varmikon {

// The caption group (2, 3 or 4) for a material number, or 0 for none.
int screenCaptionGroup(int materialNo);
int reportCaptionGroup(int materialNo);

}  // namespace varmikon
