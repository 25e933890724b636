#pragma once
// The utility library's scene components, by the type names scene documents give them.

namespace Tovik::FrameworkSceneTypes {

/// Registers them with the platform's component types; again is harmless.
void Register();

}  // namespace Tovik::FrameworkSceneTypes
