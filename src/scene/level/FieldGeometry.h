#pragma once
#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"
#include "scene/level/Deck.h"
#include "scene/level/Palette.h"

namespace scene {

// The static cascade: lanes with floor, side walls and back wall, the shafts between lanes, the final
// bin and the catch-all removal zone.
class FieldGeometry {
public:
    // Where the root of a deck of `length` goes so that it catches what leaves the upper deck's lip.
    static glm::vec3 NextRoot(const Deck& upper, float length);

    // Fills the deck: the tilted lane frame under `root` with its floor, walls and rock.
    // `topWidth` > width makes a collector: the head is that wide and funnels to `width`.
    static Deck BuildLane(engine::SceneObject& root, float length, float width, const LaneLook& look,
                          float topWidth = 0.0f, float headLength = 0.0f);
    // The shaft under the upper deck's lip, down to the lower deck.
    static void BuildShaft(const Deck& upper, const Deck& lower);
    // The bin after the last deck: a removal zone catching everything that leaves its lip.
    static engine::SceneObject& BuildBin(engine::SceneObject& parent, const Deck& last, const LaneLook& look);
    // A removal zone under everything between min and max (world x and z), kCatchAllBelow under minY.
    static engine::SceneObject& BuildCatchAll(engine::SceneObject& parent, glm::vec3 min, glm::vec3 max);
};

}  // namespace scene
