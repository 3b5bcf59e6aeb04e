#pragma once
// The word map's steps, as its controller's OnCall takes them.
namespace zuvo {

enum class EnumShowingWords : int {
  InitScene = 0,
  InitScene_Finish = 1,
  OnClickBtnBack = 2,
  OnClickWord = 3,
};

}  // namespace zuvo
