#pragma once
// What a graphic is drawn with: a shader's named float properties.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// Shared by every graphic that uses it, so a change shows on all of them; a graphic that must
/// change alone takes a copy of its own (the copy constructor). Main thread only.
class Material {
public:
    explicit Material(std::string name) : _name(std::move(name)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = delete;

    /// The process-wide id of a shader property name; the same name always gives the same id.
    static int PropertyToID(std::string_view name);
    /// The material every graphic without one of its own is drawn with.
    static const std::shared_ptr<Material>& Default();

    const std::string& Name() const { return _name; }
    bool HasProperty(int id) const { return _floats.contains(id); }
    /// 0 for a property never set.
    float GetFloat(int id) const;
    void SetFloat(int id, float value) { _floats[id] = value; }

private:
    std::string _name;
    std::map<int, float> _floats;
};

}  // namespace Platform
