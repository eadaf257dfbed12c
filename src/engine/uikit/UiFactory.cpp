/*
 * Builds scene objects for UI trees in code. Node, FitNode, Image and Text go through CentredNode,
 * which creates the child and its rectangle. Image and Text then add their graphic to the same
 * object, so the rectangle is in place before it, and return the graphic; its object() leads back
 * to the rectangle.
 */
#include "engine/uikit/UiFactory.h"

#include "engine/scene/Scene.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiScaleToFit.h"
#include "engine/uikit/UiText.h"

namespace engine {

UiCanvas& UiFactory::Canvas(Scene& scene, const std::string& name, int sortOrder) {
    SceneObject& o = scene.CreateObject(name);
    UiCanvas& c = o.AddComponent<UiCanvas>();
    c.sortOrder = sortOrder;
    // Gives the canvas its scale and position now, without waiting for the next LayoutAll.
    c.SyncTree();
    return c;
}

namespace {

// Rect is the component type to add; it needs a Place(anchor, size) method.
template <typename Rect>
Rect& CentredNode(SceneObject& parent, const std::string& name, glm::vec2 size) {
    SceneObject& o = parent.scene().CreateObject(name, &parent);
    Rect& r = o.AddComponent<Rect>();
    r.Place(glm::vec2(0.5f), size);
    return r;
}

}  // namespace

UiRect& UiFactory::Node(SceneObject& parent, const std::string& name, glm::vec2 size) {
    return CentredNode<UiRect>(parent, name, size);
}

UiScaleToFit& UiFactory::FitNode(SceneObject& parent, const std::string& name, glm::vec2 size) {
    return CentredNode<UiScaleToFit>(parent, name, size);
}

UiImage& UiFactory::Image(SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec4 color) {
    UiRect& r = Node(parent, name, size);
    UiImage& i = r.object().AddComponent<UiImage>();
    i.SetColor(color);
    return i;
}

UiText& UiFactory::Text(SceneObject& parent, const std::string& name, glm::vec2 size, const std::string& text,
                        float fontSize) {
    UiRect& r = Node(parent, name, size);
    UiText& t = r.object().AddComponent<UiText>();
    t.SetText(text);
    t.fontSize = fontSize;
    return t;
}

}  // namespace engine
