#pragma once
// The writing match's component types (the match, its fruits, the box fit and the fruit ring),
// registered by name for the templates "写字-消消乐" and "写字消消乐复习", and the batch review's
// controller on the scene "03消消乐批量查看" with its button methods.
namespace zuvo {

void RegisterWritingMatch();

}  // namespace zuvo
