/*
 * Formats the lesson snapshot as display text; ToString joins the other three texts into one line.
 */
#include "pinyin/LessonProgressInfo.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Utf.h"
#include "pinyin/HZuvoExtension.h"

namespace zuvo::pinyin {

std::u16string LessonProgressInfo::GetFormattedTime() const {
  // Rounds down, so 59.9 s still shows 00:59. Minutes do not roll over into hours: 3661 s gives
  // 61:01.
  const int whole = static_cast<int>(std::floor(elapsedTime));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", whole / 60, whole % 60);
  return engine::ToUtf16(buffer);
}

std::u16string LessonProgressInfo::GetProgressPercentage() const {
  char buffer[32];
  // Rounding can show 100.0% at 0.9996, while IsCompleted() still needs a full 1.
  std::snprintf(buffer, sizeof buffer, "%.1f%%", progress * 100.0);
  return engine::ToUtf16(buffer);
}

std::u16string LessonProgressInfo::GetCardProgressText() const {
  // The index counts from 0, so index 4 of 6 shows 5 / 6.
  return HZuvoExtension::Zuvo_AddColor(currentCardIndex + 1, u"22C2FF", true) + u" / " +
         engine::ToUtf16(std::to_string(totalCards));
}

std::u16string LessonProgressInfo::ToString() const {
  return u"课程进度: " + GetCardProgressText() + u", 完成度: " + GetProgressPercentage() + u", " +
         u"连对: " + engine::ToUtf16(std::to_string(currentStreak)) + u", " + u"用时: " +
         GetFormattedTime() + u", 状态: " + (isRunning ? u"运行中" : u"已停止");
}

}  // namespace zuvo::pinyin
