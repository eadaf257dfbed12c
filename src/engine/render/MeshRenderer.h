#pragma once
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Shows a mesh with a material at its object's world transform while active and enabled.
// The material is shared: changing its colour changes every renderer that holds it.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material, bool blobShadow = false)
        : mesh_(std::move(mesh)), material_(std::move(material)), blobShadow_(blobShadow) {}
    ~MeshRenderer() override;

    const MeshPtr& mesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
    const MaterialPtr& material() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }
    // A soft round shadow on whatever lies below (balls).
    bool blobShadow() const { return blobShadow_; }
    void SetBlobShadow(bool on) { blobShadow_ = on; }

    void OnEnable() override;
    void OnDisable() override;

private:
    MeshPtr mesh_;
    MaterialPtr material_;
    bool blobShadow_ = false;
};

}  // namespace engine
