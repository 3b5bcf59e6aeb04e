#pragma once
// One thing a lesson teaches: a letter, syllable, character, word or sentence. Its `content` is
// the key for sounds and stickers; `displayText`, when set, is what the child sees instead.
#include <string>
#include <string_view>
#include <vector>

namespace zuvo::pinyin {

enum class ContentType : int { Pinyin = 0, Character = 1, Word = 2, Sentence = 3 };

const char* ContentTypeName(ContentType type);
bool ParseContentType(std::string_view name, ContentType& out);

class CourseJsonReader;

struct LearningItem {
  ContentType type = ContentType::Pinyin;
  std::u16string content;
  std::u16string displayText;
  bool isPrimary = true;
  std::vector<std::u16string> tags;  // authored labels; the course does not read them

  // `displayText`, or `content` when it is empty.
  const std::u16string& GetDisplayText() const {
    return displayText.empty() ? content : displayText;
  }
  // False with "学习内容不能为空" for an empty `content`.
  bool IsValid(std::u16string& error) const;

  // Fills the item from its stored form; `content` is required.
  void Read(CourseJsonReader& reader);
};

}  // namespace zuvo::pinyin
