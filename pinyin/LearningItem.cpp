/*
 * Translates content types to and from their stored names, and loads and checks a single lesson
 * item.
 */
#include "pinyin/LearningItem.h"

#include "pinyin/CourseJsonReader.h"

namespace zuvo::pinyin {

namespace {
// Indexed by the enum's value, so the order must match ContentType; a new type also needs the 4 in
// both functions below raised.
constexpr const char* kNames[] = {"Pinyin", "Character", "Word", "Sentence"};
}

const char* ContentTypeName(ContentType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < 4 ? kNames[i] : "Unknown";
}

// Matches exactly, including case; on failure `out` keeps its former value.
bool ParseContentType(std::string_view name, ContentType& out) {
  for (int i = 0; i < 4; ++i) {
    if (name == kNames[i]) {
      out = static_cast<ContentType>(i);
      return true;
    }
  }
  return false;
}

bool LearningItem::IsValid(std::u16string& error) const {
  if (content.empty()) {
    error = u"学习内容不能为空";
    return false;
  }
  error.clear();
  return true;
}

void LearningItem::Read(CourseJsonReader& r) {
  using Need = CourseJsonReader::Need;
  r.Enum("type", type, &ParseContentType, "content type");
  r.Text("content", content, Need::Required);
  r.Text("displayText", displayText);
  r.Bool("isPrimary", isPrimary);
  r.TextList("tags", tags);
  r.WarnUnknownKeys();
}

}  // namespace zuvo::pinyin
