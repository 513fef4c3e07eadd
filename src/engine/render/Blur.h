#pragma once
#include <vector>

#include "engine/render/Bitmap.h"

namespace eng {

// Repeated box blurs, close to a Gaussian after three passes. Outside the image
// counts as empty, so a blurred shape fades out at the borders instead of smearing.
void BoxBlur(std::vector<float>& plane, int width, int height, int radius, int passes = 3);
// Blurs premultiplied, so transparent pixels lend no colour to their neighbours.
void BoxBlur(Bitmap& bitmap, int radius, int passes = 3);

}  // namespace eng
