/*
 * Fills a card definition from its stored JSON and answers what authoring views and flow checks
 * ask of it: labels, colour, estimated time, and whether it holds together. For labels, IsValid
 * and the estimated duration, questionType counts only when type is Question. Read changes the
 * definition in place; the other methods leave it as it is, so one instance can be shared by
 * several readers.
 */
#include "pinyin/CardDef.h"

#include "engine/core/Utf.h"
#include "pinyin/CourseJsonReader.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

std::u16string CardDef::GetDisplayName() const {
  std::u16string name = u"[" + engine::ToUtf16(CardTypeName(type)) + u"] ";
  return name + (dataId.empty() ? u"(未设置)" : dataId);
}

std::u16string CardDef::GetQuestionTypeDisplayName() const {
  if (type != CardType::Question) return {};
  return QuestionTypeDisplayName(questionType);
}

std::u16string CardDef::GetFullDisplayName() const {
  if (type != CardType::Question) return GetDisplayName();
  return GetDisplayName() + u" (" + GetQuestionTypeDisplayName() + u")";
}

int CardDef::GetEstimatedDurationSeconds() const {
  switch (type) {
    case CardType::Question: {
      int q = static_cast<int>(questionType);
      // ListenChoose (0) takes the literal 30, which equals its table entry, while ListenAssemble
      // (2) gets 50 from the table. A type numbered above 8 would get 30 here whatever its table
      // entry says.
      return q >= 1 && q <= 8 ? QuestionTypeEstimatedSeconds(questionType) : 30;
    }
    case CardType::DisplayHint:
      return 15;
    case CardType::ListenRepeat:
      return 20;
    case CardType::GuideTutorial:
      return 12;
    case CardType::DisplayReward:
      return 5;
    case CardType::DisplayResult:
      return 10;
    case CardType::GuideTransition:
      return 3;
    case CardType::GuideToneIntro:
      return 30;
    case CardType::FinalReview:
      return 15;
  }
  // Reached only with a value outside the enumeration, since each enumerator returns above.
  return 15;
}

// Does not look at type: a DisplayHint whose questionType is still ListenChoose yields 30 here but
// 15 from GetEstimatedDurationSeconds.
int CardDef::GetQuestionTypeEstimatedSeconds() const {
  return QuestionTypeEstimatedSeconds(questionType);
}

bool CardDef::IsValid(std::u16string& errorMessage) const {
  errorMessage.clear();
  if (dataId.empty() && !autoGenerateFromContent) {
    errorMessage = u"dataId 不能为空（除非启用自动生成）";
    return false;
  }
  if (type != CardType::Question) {
    // An empty id gets this far only with autoGenerateFromContent set; that flag excuses a
    // Question from having an id, but no other kind.
    if (dataId.empty()) {
      errorMessage = u"dataId 不能为空";
      return false;
    }
    return true;
  }
  if (autoGenerateFromContent) return true;
  // An id such as "listenassemble_recipe_x" passes without inline options; with an id such as "q1"
  // the card must carry its own valid ones.
  if (questionType == QuestionType::ListenAssemble &&
      !text::StartsWith(dataId, u"listenassemble_recipe_")) {
    if (!HasInlineListenAssembleConfig()) {
      errorMessage = u"听音拼装题需配置候选选项及正确顺序";
      return false;
    }
  }
  return true;
}

std::shared_ptr<CardDef> CardDef::Clone() const {
  auto copy = std::make_shared<CardDef>(*this);
  // Only the copy is filled in, so the shared definition keeps its missing options.
  if (!copy->listenAssembleOptions) copy->listenAssembleOptions = ListenAssembleCardOptions{};
  return copy;
}

bool CardDef::HasInlineListenAssembleConfig() const {
  return listenAssembleOptions && listenAssembleOptions->HasValidData();
}

Color CardDef::GetColor() const {
  switch (type) {
    case CardType::Question:
      return {0.3f, 0.6f, 1, 1};
    case CardType::DisplayHint:
      return {1, 0.6f, 0.2f, 1};
    case CardType::ListenRepeat:
      return {1, 0.8f, 0.2f, 1};
    case CardType::GuideTutorial:
      return {0.2f, 0.8f, 0.8f, 1};
    case CardType::DisplayReward:
      return {0.8f, 0.3f, 1, 1};
    case CardType::DisplayResult:
      return {0.2f, 0.8f, 0.3f, 1};
    case CardType::GuideTransition:
      return {0.6f, 0.6f, 0.6f, 1};
    case CardType::GuideToneIntro:
      return {1, 0.4f, 0.6f, 1};
    case CardType::FinalReview:
      return {1, 0.85f, 0.2f, 1};
  }
  return {};
}

void CardDef::Read(CourseJsonReader& r) {
  using Need = CourseJsonReader::Need;
  r.Enum("type", type, &ParseCardType, "card type", Need::Required);
  r.Text("dataId", dataId);
  r.Enum("questionType", questionType, &ParseQuestionType, "question type");
  r.Text("title", title);
  r.Text("content", content);
  r.Object("listenAssembleOptions", [this](CourseJsonReader& o) {
    // Starts from fresh defaults, so nothing from an earlier Read survives in the options.
    listenAssembleOptions = ListenAssembleCardOptions{};
    listenAssembleOptions->Read(o);
  });
  r.Bool("autoGenerateFromContent", autoGenerateFromContent);
  r.Int("contentIndex", contentIndex);
  r.Text("customContent", customContent);
  r.TextList("labels", labels);
  r.Text("unselectedButtonText", unselectedButtonText);
  r.Bool("requireSuccessToAdvance", requireSuccessToAdvance);
  r.Text("notes", notes);
  r.Bool("isSlot", isSlot);
  r.Text("slotSpec", slotSpec);
  r.WarnUnknownKeys();
}

}  // namespace zuvo::pinyin
