#pragma once
// What pictures and render targets have in common, so a UI element can show either.

namespace Platform {

class Texture {
public:
    virtual ~Texture() = default;

protected:
    Texture() = default;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;
};

}  // namespace Platform
