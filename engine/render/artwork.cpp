/*
 * Default way to get a band of rows: paint everything, copy the band out.
 */
#include "engine/render/artwork.h"

#include <algorithm>

Raster Artwork::RasteriseRows(float texelsPerPixel, int first, int count) const {
  const Raster whole = Rasterise(texelsPerPixel);
  Raster rows(whole.Width(), count);
  for (int y = 0; y < count; ++y) std::copy_n(whole.Row(first + y), whole.Width(), rows.Row(y));
  // Comes after the copy, since the frame repeats the band's own edge texels.
  rows.RepeatEdges();
  return rows;
}
