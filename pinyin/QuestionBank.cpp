/*
 * Fills a question bank from JSON or from a built-in table and answers lookups by question type.
 * Both ways of filling clear the list first, so neither adds to what was there. The name, icon,
 * colour and availability lookups all go through GetQuestionTypeDefinition, and each has its own
 * answer for an undefined type. Definitions are handed out as pointers into the list, so they must
 * not be kept across a refill.
 */
#include "pinyin/QuestionBank.h"

#include "engine/core/Utf.h"
#include "pinyin/CourseJsonReader.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

void QuestionTypeDefinition::Read(CourseJsonReader& r) {
  r.Enum("type", type, &ParseQuestionType, "question type", CourseJsonReader::Need::Required);
  r.Text("displayName", displayName);
  r.Text("description", description);
  r.Text("questionPrefab", questionPrefab);
  r.Text("icon", icon);
  r.Bool("isActive", isActive);
  r.Int("estimatedSeconds", estimatedSeconds);
  std::vector<float> rgba;
  r.FloatList("editorColor", rgba);
  // An empty list keeps the blue default without complaint; three numbers, say, are an error and
  // also leave the colour as it was.
  if (rgba.size() == 4) {
    editorColor = {rgba[0], rgba[1], rgba[2], rgba[3]};
  } else if (!rgba.empty()) {
    r.Error("editorColor", "expected four numbers (red, green, blue, alpha)");
  }
  r.WarnUnknownKeys();
}

const QuestionTypeDefinition* QuestionBank::GetQuestionTypeDefinition(QuestionType type) const {
  for (const auto& def : questionTypes) {
    if (def.type == type) return &def;
  }
  return nullptr;
}

// Looks at every entry, so two active definitions of one type both appear, while a lookup by type
// sees just the first.
std::vector<const QuestionTypeDefinition*> QuestionBank::GetActiveQuestionTypes() const {
  std::vector<const QuestionTypeDefinition*> active;
  for (const auto& def : questionTypes) {
    if (def.isActive) active.push_back(&def);
  }
  return active;
}

bool QuestionBank::IsQuestionTypeAvailable(QuestionType type) const {
  const auto* def = GetQuestionTypeDefinition(type);
  // If the first definition is inactive, a later active one of the same type does not make the
  // type available.
  return def && def->isActive && !def->questionPrefab.empty();
}

std::u16string QuestionBank::GetQuestionTypeDisplayName(QuestionType type) const {
  const auto* def = GetQuestionTypeDefinition(type);
  // Only an undefined type falls back to the type's own name; a defined one with an empty display
  // name returns the empty text.
  return def ? def->displayName : engine::ToUtf16(QuestionTypeName(type));
}

std::u16string QuestionBank::GetQuestionTypeIcon(QuestionType type) const {
  const auto* def = GetQuestionTypeDefinition(type);
  return def ? def->icon : std::u16string();
}

Color QuestionBank::GetQuestionTypeColor(QuestionType type) const {
  const auto* def = GetQuestionTypeDefinition(type);
  return def ? def->editorColor : Color{0.5f, 0.5f, 0.5f, 1};
}

ValidationResult QuestionBank::Validate() const {
  ValidationResult result;
  if (bankName.empty()) result.AddWarning(u"题库名称为空");
  if (questionTypes.empty()) {
    result.AddError(u"没有配置题型");
    // Stops here so that an empty list is not also reported as having no active types.
    return result;
  }
  if (GetActiveQuestionTypes().empty()) result.AddWarning(u"没有激活的题型");
  for (size_t i = 0; i < questionTypes.size(); ++i) {
    const auto& def = questionTypes[i];
    if (def.displayName.empty()) {
      result.AddWarning(u"题型 " + text::Number(static_cast<long long>(i) + 1) + u": 显示名称为空");
    }
    // An inactive type may lack a template. The built-in definitions have none, so validating them
    // unchanged gives three errors, one for each active type.
    if (def.isActive && def.questionPrefab.empty()) {
      result.AddError(u"题型 " + engine::ToUtf16(QuestionTypeName(def.type)) + u": 预制体未设置");
    }
  }
  return result;
}

void QuestionBank::InitializeDefaultQuestionTypes() {
  struct Row {
    QuestionType type;
    const char16_t* name;
    const char16_t* description;
    bool active;
    int seconds;
    Color color;
  };
  const Row rows[] = {
      {QuestionType::ListenChoose,
       u"听音选字",
       u"播放音频，从选项中选择正确答案",
       true,
       30,
       {0.3f, 0.6f, 1, 1}},
      {QuestionType::ListenMatch,
       u"听音配对",
       u"播放音频，与对应的文本进行配对",
       true,
       45,
       {0.6f, 0.3f, 1, 1}},
      {QuestionType::ListenAssemble,
       u"听音拼装",
       u"听提示音，拖拽 Token 组成正确的顺序",
       true,
       50,
       {0.4f, 0.7f, 0.9f, 1}},
      {QuestionType::MatchPairs, u"配对题", u"将拼音和汉字进行配对", false, 45, {1, 0.6f, 0.2f, 1}},
      {QuestionType::FillInBlank,
       u"填空题",
       u"在空白处填入正确的拼音或汉字",
       false,
       35,
       {0.8f, 0.3f, 1, 1}},
      {QuestionType::DragAndDrop,
       u"拖拽题",
       u"拖拽元素到正确位置",
       false,
       40,
       {0.2f, 0.8f, 0.3f, 1}},
  };
  questionTypes.clear();
  for (const auto& row : rows) {
    QuestionTypeDefinition def;
    def.type = row.type;
    def.displayName = row.name;
    def.description = row.description;
    def.isActive = row.active;
    def.estimatedSeconds = row.seconds;
    def.editorColor = row.color;
    questionTypes.push_back(def);
  }
}

void QuestionBank::Read(CourseJsonReader& r) {
  r.Text("bankName", bankName);
  r.Text("description", description);
  questionTypes.clear();
  r.Objects(
      "questionTypes",
      [this](CourseJsonReader& def, int) { questionTypes.emplace_back().Read(def); },
      CourseJsonReader::Need::Required);
  r.Enum("defaultQuestionType", defaultQuestionType, &ParseQuestionType, "question type");
  r.WarnUnknownKeys();
}

}  // namespace zuvo::pinyin
