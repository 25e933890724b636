#pragma once
// Font assets: named fonts whose faces are read from font files on first use.
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class FontFace;

/// How a run of text is drawn: its weight and slant.
enum class FontStyle : int {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
};

/// A font asset, compared by identity: the same name gives the same object. Its document
/// "Fonts/<name>" (a resource, content/Fonts/<name>.json) names the face files:
///   {"Regular": {"File": "/usr/share/fonts/…/DejaVuSans.ttf", "Index": 0},
///    "Bold": {"File": "…-Bold.ttf"}, "Fallbacks": ["NotoSansCJK-JP"]}
/// "Bold" is optional (the regular face is then made bold); "Index" picks a face of a collection;
/// "Fallbacks" name the fonts that draw characters this one lacks, in order. The faces load on
/// first use; a document or file that is missing is one logged error, and the font then draws in
/// the built-in bitmap font. Main thread.
class Font {
public:
    /// The font of that name, made on first ask.
    static std::shared_ptr<Font> Find(const std::string& name);
    /// The font texts use when they name none: "Default".
    static const std::shared_ptr<Font>& Default();
    /// A font over these face files, outside the registry (tests, tools); `bold` may be empty.
    static std::shared_ptr<Font> FromFiles(std::string name, std::string regular, std::string bold = {}, int index = 0);
    /// Forgets every font and face (between tests).
    static void ResetForTests();

    explicit Font(std::string name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _name; }
    /// The face of the weight (the bold face, else the regular one emboldened when drawn); null
    /// when the font's faces could not be loaded and the bitmap font stands in.
    const FontFace* Face(bool bold) const;
    /// Whether the regular face loaded.
    bool IsAvailable() const { return Face(false) != nullptr; }
    /// Fonts for characters this one lacks, in order (loaded with it); held weakly, as fonts may
    /// fall back on each other.
    const std::vector<std::weak_ptr<Font>>& Fallbacks() const;

private:
    struct Faces;
    void Load() const;

    std::string _name;
    /// Face files given in code instead of a document.
    std::string _regularFile, _boldFile;
    int _index = 0;
    mutable std::unique_ptr<Faces> _faces;
};

}  // namespace Platform
