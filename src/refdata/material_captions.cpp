#include "refdata/material_captions.h"

namespace varmikon {
namespace {

int captionGroup(int materialNo, int lastOfGroup2) {
  if (materialNo >= 10 && materialNo <= lastOfGroup2) return 2;
  if (materialNo >= 20 && materialNo <= 21) return 3;
  if (materialNo >= 28 && materialNo <= 31) return 4;
  return 0;
}

}  // namespace

int screenCaptionGroup(int materialNo) { return captionGroup(materialNo, 15); }
int reportCaptionGroup(int materialNo) { return captionGroup(materialNo, 14); }

}  // namespace varmikon
