#pragma once
// The mark of a graphic that the screen draws by the triangles of its own mesh.
namespace Platform {

/// Implemented, beside Graphic, by a graphic whose mesh is its picture: the screen draws its
/// triangles (vertex colours, texture coordinates into its sprite) instead of a picture over its
/// rectangle.
class IOwnMeshGraphic {
public:
    virtual ~IOwnMeshGraphic() = default;

protected:
    IOwnMeshGraphic() = default;
    IOwnMeshGraphic(const IOwnMeshGraphic&) = default;
    IOwnMeshGraphic& operator=(const IOwnMeshGraphic&) = default;
};

}  // namespace Platform
