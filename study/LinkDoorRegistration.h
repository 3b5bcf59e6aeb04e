#pragma once
// Registers the road's link doors and section markers for content files.
namespace zuvo {

void RegisterLinkDoors();

}  // namespace zuvo
