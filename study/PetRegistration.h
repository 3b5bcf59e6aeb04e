#pragma once
// The road pet's component types and their methods by name: the holder, the pet's animation, the
// sticker board and the streaming particles.
namespace zuvo {

void RegisterPets();

}  // namespace zuvo
