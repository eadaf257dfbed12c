#pragma once

namespace engine {

// What the renderer drew in its last frame.
struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;  // drawn, after culling
    int culled = 0;
    int shadows = 0;
    int particles = 0;
    int glyphs = 0;
};

}  // namespace engine
