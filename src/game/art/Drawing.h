#pragma once
// What every picture is drawn with: the painter, the shared palette and
// shapes, and short names for the engine's drawing types.
#include "engine/core/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"
#include "game/art/Painter.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {
using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Rect;
using eng::Vec2;
namespace pal = palette;
using shapes::IsRedSuit;
using shapes::kPi;
using shapes::Px;
using shapes::SuitInk;
}  // namespace art
