#pragma once
// The culture wiki's family: its components and its entry in the game registry ("05百科").
namespace zuvo {

void RegisterCultureWiki();

}  // namespace zuvo
