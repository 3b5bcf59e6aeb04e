#pragma once
// The writing match's component types (the match, its fruits, the box fit and the fruit ring),
// registered by name for the templates "写字-消消乐" and "写字消消乐复习".
namespace zuvo {

void RegisterWritingMatch();

}  // namespace zuvo
