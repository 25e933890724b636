/*
 * Keeps the registry of named fonts and loads their faces lazily. Find and Default only create a
 * Font object; the first call to Face or Fallbacks runs Load, which takes the face files from
 * FromFiles or from the font's document and opens them through FontFace. The result, even a failed
 * one, stays in the font, so later calls neither reload nor log again. Registered fonts are owned
 * by the registry, and fonts refer to their fallbacks weakly.
 */
#include "platform/text/Font.h"

#include <map>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/Resources.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/ShapedWordCache.h"

namespace Platform {

namespace {

struct FaceFile {
    std::string File;
    int Index = 0;

    static void Describe(Members<FaceFile>& m) {
        m.Field("File", &FaceFile::File);
        m.Field("Index", &FaceFile::Index);
    }
};

struct FontDocument {
    FaceFile Regular, Bold;
    std::vector<std::string> Fallbacks;

    static void Describe(Members<FontDocument>& m) {
        m.Field("Regular", &FontDocument::Regular);
        m.Field("Bold", &FontDocument::Bold);
        m.Field("Fallbacks", &FontDocument::Fallbacks);
    }
};

std::map<std::string, std::shared_ptr<Font>>& Registry() {
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { Font::ResetForTests(); });
    return fonts;
}

constexpr const char* Folder = "Fonts/";
constexpr const char* DefaultName = "Default";

}  // namespace

struct Font::Faces {
    std::unique_ptr<FontFace> regular, bold;
    std::vector<std::weak_ptr<Font>> fallbacks;
};

std::shared_ptr<Font> Font::Find(const std::string& name) {
    // Indexing inserts an empty pointer for a new name, which the next line fills.
    auto& font = Registry()[name];
    if (!font) font = std::make_shared<Font>(name);
    return font;
}

// The reference points into the registry's map. Adding other fonts leaves it valid, but
// ResetForTests ends it.
const std::shared_ptr<Font>& Font::Default() {
    auto& font = Registry()[DefaultName];
    if (!font) font = std::make_shared<Font>(DefaultName);
    return font;
}

std::shared_ptr<Font> Font::FromFiles(std::string name, std::string regular, std::string bold, int index) {
    auto font = std::make_shared<Font>(std::move(name));
    font->_regularFile = std::move(regular);
    font->_boldFile = std::move(bold);
    font->_index = index;
    return font;
}

void Font::ResetForTests() {
    // A font still held elsewhere lives on with its faces, yet Find then makes a different object
    // for its name.
    Registry().clear();
    GlyphCache::Clear();
    ShapedWordCache::Instance().Clear();
}

Font::Font(std::string name) : _name(std::move(name)) {}

// Defined here because destroying the unique_ptr needs the complete Faces type.
Font::~Font() = default;

const FontFace* Font::Face(bool bold) const {
    if (!_faces) Load();
    // Without a usable bold face this falls through to the regular one, which may itself be null.
    if (bold && _faces->bold) return _faces->bold.get();
    return _faces->regular.get();
}

const std::vector<std::weak_ptr<Font>>& Font::Fallbacks() const {
    if (!_faces) Load();
    return _faces->fallbacks;
}

void Font::Load() const {
    // Set before anything can fail: a non-null _faces means "tried", which keeps a broken font
    // from being loaded again on each call.
    _faces = std::make_unique<Faces>();
    FontDocument document;
    if (!_regularFile.empty()) {
        document.Regular = {_regularFile, _index};
        document.Bold = {_boldFile, _index};
    } else if (auto read = Resources::LoadSettings<FontDocument>(Folder + _name)) {
        document = std::move(*read);
    } else {
        Console::LogError("Font '" + _name + "': there is no font document '" + Folder + _name + "'; its texts are drawn in the built-in bitmap font.");
        return;
    }
    std::string error;
    const bool boldFile = !document.Bold.File.empty();
    _faces->regular = FontFace::Load(document.Regular.File, document.Regular.Index, false, error);
    if (!_faces->regular) {
        Console::LogError("Font '" + _name + "': '" + document.Regular.File + "' cannot be used (" + error + "); its texts are drawn in the built-in bitmap font.");
        // Leaving here also leaves the bold face and the fallback list empty.
        return;
    }
    // Without a bold file of its own the regular face is loaded again to be emboldened when drawn.
    _faces->bold = FontFace::Load(boldFile ? document.Bold.File : document.Regular.File, boldFile ? document.Bold.Index : document.Regular.Index,
                                  !boldFile, error);
    if (!_faces->bold && boldFile)
        Console::LogError("Font '" + _name + "': '" + document.Bold.File + "' cannot be used (" + error + "); its bold texts use the regular face.");
    // Find does not load the fallback's faces, so two fonts that name each other cause no endless
    // loading. The font's own name is skipped.
    for (const auto& name : document.Fallbacks)
        if (name != _name) _faces->fallbacks.push_back(Find(name));
}

}  // namespace Platform
