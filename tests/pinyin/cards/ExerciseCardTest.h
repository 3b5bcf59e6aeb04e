#pragma once
// Set-up of the exercise card tests: the course's own content, a canvas holding a lesson frame
// and the resource manager of the card demo lesson (lesson 01's content: a, o, e), and a card
// created from its real template ("Prefabs/卡片：听音选择", ...) under the canvas, initialised with
// a definition. The clock is stepped by the test; the mistake book writes into AppSave's
// document (reset for each test).
#include <memory>
#include <string>

#include "../LessonTestSupport.h"
#include "engine/core/Prototype.h"
#include "engine/core/Random.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "pinyin/AppSave.h"
#include "pinyin/LessonResourceManager.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/MistakeRecord_zandor_20260604.h"
#include "pinyin/UserData.h"

namespace zuvo::pinyin::testing {

class ExerciseCardTest : public LessonTest {
 protected:
  ExerciseCardTest() {
    engine::Random::Seed(1);
    auto* object = engine::GameObject::Create(u"Resources", canvas);
    resources = object->AddComponent<LessonResourceManager>();
    resources->letterResourceCollectionPath = u"SO/字母资源";
    resources->SetLessonFlow(Resource::LoadSO<LessonFlow>(u"SO/流程：卡片演示甲"));
    resources->Initialize();
  }

  // A definition: a Question of `type` generated from the lesson's content.
  static std::shared_ptr<CardDef> Question(QuestionType type, int contentIndex = -1) {
    auto def = std::make_shared<CardDef>();
    def->type = CardType::Question;
    def->questionType = type;
    def->dataId = u"test";
    def->autoGenerateFromContent = true;
    def->contentIndex = contentIndex;
    return def;
  }

  // The card T on a fresh copy of the template at `path`, initialised with `def` (none: left
  // uninitialised, for a test that changes its fields first).
  template <class T>
  T* Create(std::u16string_view path, std::shared_ptr<CardDef> def) {
    auto tpl = Resource::LoadSO<engine::Template>(path);
    EXPECT_TRUE(tpl && tpl->Root()) << U8(std::u16string(path));
    if (!tpl || !tpl->Root()) return nullptr;
    engine::GameObject* object = engine::Instantiate(tpl->Root(), canvas);
    object->SetActive(true);
    T* card = object->GetComponent<T>();
    EXPECT_TRUE(card);
    if (card && def) card->Initialize(def, resources.Get());
    return card;
  }

  // The object at `path` under `root` (a/b/c), or null.
  static engine::GameObject* At(engine::Component* root, std::u16string_view path) {
    return root ? root->gameObject()->Find(path) : nullptr;
  }
  // Clicks the button on the object at `path` under `root`.
  static void Click(engine::Component* root, std::u16string_view path) {
    engine::GameObject* g = At(root, path);
    ASSERT_TRUE(g) << U8(std::u16string(path));
    auto* b = g->GetComponent<engine::Button>();
    ASSERT_TRUE(b) << U8(std::u16string(path));
    b->onClick.Invoke();
  }
  // The frame's bottom button shown now, by state.
  bool Showing(ButtonState s) const {
    engine::GameObject* g = frame.Shown(s);
    return g && g->ActiveInHierarchy();
  }
  void Press(ButtonState s) {
    engine::GameObject* g = frame.Shown(s);
    ASSERT_TRUE(g && g->ActiveInHierarchy()) << ButtonStateName(s);
    g->GetComponent<engine::Button>()->onClick.Invoke();
  }
  // The mistake book's entry for `pinyin`, or null.
  static const MistakeRecord_zandor_20260604* Mistake(std::u16string_view pinyin) {
    for (const auto& r : AppSave::Data()->mistakeRecords_zandor_20260604)
      if (r.pinyin == pinyin) return &r;
    return nullptr;
  }
  static size_t MistakeCount() { return AppSave::Data()->mistakeRecords_zandor_20260604.size(); }

  ScopedCourseContent content;
  engine::GameObject* canvas = MakeCanvas();
  Frame frame = MakeFrame(canvas);
  engine::Ref<LessonResourceManager> resources;
};

}  // namespace zuvo::pinyin::testing
