#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Scene;
class SceneObject;
class UiCanvas;
class UiImage;
class UiRect;
class UiScaleToFit;
class UiText;

// Shorthands for building UI trees: each makes a child object with its rectangle (anchored at the
// parent's centre, anchored position 0) and the named graphic.
class UiFactory {
public:
    static UiCanvas& Canvas(Scene& scene, const std::string& name, int sortOrder = 0);
    static UiRect& Node(SceneObject& parent, const std::string& name, glm::vec2 size = glm::vec2(100.0f));
    // A node that scales itself down to fit inside its parent (UiScaleToFit).
    static UiScaleToFit& FitNode(SceneObject& parent, const std::string& name, glm::vec2 size);
    static UiImage& Image(SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec4 color);
    static UiText& Text(SceneObject& parent, const std::string& name, glm::vec2 size, const std::string& text,
                        float fontSize = 48.0f);
};

}  // namespace engine
