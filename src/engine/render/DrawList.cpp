/*
 * Collects a frame's geometry in shared vertex and index arrays, grouping neighbouring draws into
 * commands. Each add picks its command before it appends indices, since a new command records the
 * current index count as its start.
 */
#include "engine/render/DrawList.h"

namespace eng {
namespace {
// Looks at the last command only, because merging into an earlier one would change the drawing
// order. The reference holds until another command is added.
DrawCommand& CommandFor(DrawList& list, TextureId texture, const Rect& clip) {
    if (list.commands.empty() || list.commands.back().texture != texture || !(list.commands.back().clip == clip))
        list.commands.push_back({texture, clip, static_cast<std::uint32_t>(list.indices.size()), 0});
    return list.commands.back();
}
}  // namespace

void DrawList::AddQuad(TextureId texture, const Rect& clip, const Vec2 corners[4], const Vec2 uvs[4], Color color) {
    DrawCommand& cmd = CommandFor(*this, texture, clip);
    auto base = static_cast<std::uint32_t>(vertices.size());
    const std::uint8_t r = ChannelToByte(color.r), g = ChannelToByte(color.g), b = ChannelToByte(color.b),
                       a = ChannelToByte(color.a);
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, r, g, b, a});
    // Two triangles share the diagonal from corner 0 to corner 2: with base 8 the indices are 8,
    // 9, 10 and 8, 10, 11.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    cmd.indexCount += 6;
}

void DrawList::AddTriangles(TextureId texture, const Rect& clip, const DrawVertex* verts, std::size_t vertexCount,
                            const std::uint32_t* idx, std::size_t indexCount) {
    DrawCommand& cmd = CommandFor(*this, texture, clip);
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), verts, verts + vertexCount);
    // Incoming indices count from the start of verts, so they are shifted to where those vertices
    // landed.
    for (std::size_t i = 0; i < indexCount; ++i) indices.push_back(base + idx[i]);
    cmd.indexCount += static_cast<std::uint32_t>(indexCount);
}

}  // namespace eng
