#pragma once
// Letting go of what the scenes left behind no longer use.

namespace platform {

class Resources;

// Forgets every made material, picture, mesh and sound clip that only the registry still holds. Materials go
// first, so that the pictures only they held go with them.
void ForgetUnheldAssets(Resources& resources);

}  // namespace platform
