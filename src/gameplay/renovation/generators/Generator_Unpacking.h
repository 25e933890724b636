#pragma once
// The unpacking generator, in its least form: boxes authored in the scene take their items and
// stand ready for their phase; nothing is generated. The boxes it makes and fills from the record,
// and the room's item chooser, come with its own work.
#include <memory>

#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

/// The room's item chooser, in its least form: it holds no generated snap places.
class UnpackingStuffGenerator {
public:
    bool ContainsSnaps() const { return false; }
};

class Generator_Unpacking : public RenovationGenerator {
public:
    /// At least one box was created and its items are still to be chosen.
    bool NeedToGenerateStuff() const { return _boxesCreated && !_stuffGenerated; }
    /// Fills the created boxes once; authored boxes already hold theirs.
    void GenerateStuff() { _stuffGenerated = true; }
    /// Null while the generator has made no chooser.
    const UnpackingStuffGenerator* StuffGenerator() const { return _stuffGenerator.get(); }

protected:
    void Generate() override;

private:
    std::unique_ptr<UnpackingStuffGenerator> _stuffGenerator;
    bool _boxesCreated = false;
    bool _stuffGenerated = false;
};

}  // namespace Game
