#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

// Text in the world at its object's position (gate labels): centred, facing the camera unless
// `faceCamera` is off, in which case it reads along the object's +x with +y up.
class WorldText : public Component {
public:
    WorldText() = default;
    explicit WorldText(std::string text, float size = 0.5f) : text_(std::move(text)), size_(size) {}
    ~WorldText() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float size() const { return size_; }  // world height of one line (times the object's scale)
    void SetSize(float size) { size_ = size; }
    glm::vec4 color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    glm::vec4 outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutline(glm::vec4 color, float width) {
        outlineColor_ = color;
        outlineWidth_ = width;
    }
    bool bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    bool faceCamera() const { return faceCamera_; }
    void SetFaceCamera(bool face) { faceCamera_ = face; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string text_;
    float size_ = 0.5f;
    glm::vec4 color_{1.0f};
    glm::vec4 outlineColor_{0.1f, 0.12f, 0.2f, 0.85f};
    float outlineWidth_ = 0.35f;
    bool bold_ = true;
    bool faceCamera_ = true;
};

}  // namespace engine
