#pragma once
// The road bricks' component types and their methods by name: Block and BlockDestroyEffect.
namespace zuvo {

void RegisterBricks();

}  // namespace zuvo
