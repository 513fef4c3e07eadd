#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextureStore.h"

namespace eng {

// One frame as textured triangles in output pixels (origin top left, y down).
struct DrawVertex {
    float x, y;
    float u, v;  // 0..1 over the texture
    std::uint8_t r, g, b, a;
};

struct DrawCommand {
    TextureId texture = kNoTexture;
    Rect clip;               // in output pixels; width <= 0 means no clipping
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct DrawList {
    int width = 0, height = 0;  // output size in pixels
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // Appends a quad (corners in order: top-left, top-right, bottom-right,
    // bottom-left), merging into the last command when texture and clip match.
    void AddQuad(TextureId texture, const Rect& clip, const Vec2 corners[4], const Vec2 uvs[4], Color color);
    void AddTriangles(TextureId texture, const Rect& clip, const DrawVertex* verts, std::size_t vertexCount,
                      const std::uint32_t* idx, std::size_t indexCount);
};

}  // namespace eng
