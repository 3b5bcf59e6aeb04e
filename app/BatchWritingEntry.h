#pragma once
// `zuvo --batch-writing CHARS`: enters the batch writing review as the character library's
// writing action will: the playing link "点击进入的消消乐批量复习", the characters (in order) in
// DashboardMono::xxlRemaningWords, then the scene "03消消乐批量查看" (called after the start
// scene's first frame, so the review's previous scene is the start scene).
#include <string_view>

namespace zuvo {

void StartBatchWriting(std::u16string_view characters);

}  // namespace zuvo
