/*
 * Puts a default size into a copy of the geometry, where the optional parts replace a value only
 * if the given size holds them.
 */
#include "app/DefaultGeometry.h"

namespace zant {

WindowGeometry WithDefaultSize(WindowGeometry geometry, const DefaultSize& size) {
  geometry.width = size.width;
  geometry.height = size.height;
  geometry.splitLeft = size.splitLeft;
  geometry.rightWidth = size.rightWidth;
  if (size.leftWidth) geometry.leftWidth = size.leftWidth;
  if (size.scaleWidth) geometry.scaleWidth = *size.scaleWidth;
  if (size.scaleHeight) geometry.scaleHeight = *size.scaleHeight;
  return geometry;
}

}  // namespace zant
