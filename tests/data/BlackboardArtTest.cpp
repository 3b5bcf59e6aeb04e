// The blackboards' drawn content as the boards read it: the glyph forms of the 22 white
// characters, and for every white and red record what its fields name loads (props with a looping
// animator, word animations whose parts the part table keeps, scene frame sets, backgrounds).
#include <set>

#include "core/HZuvo.h"
#include "data/DataWordWhiteAndRed.h"
#include "engine/core/Prototype.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/anim/AnimationClip.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/anim/AnimatorController.h"
#include "engine/tween/TweenAnimation.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

constexpr std::u16string_view kWhite = u"天人口耳目手足日月水火山石田禾云雨鸟虫马土子";
// Scene animations: 天 and the characters that must have a blackboard background.
constexpr std::u16string_view kScenes = u"天日月水火石田鸟地你风不句书学音五";

class BlackboardArtTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    // The component types the templates name, as the executable registers them at boot.
    engine::RegisterRenderTypes();
    engine::Animator::Register();
    engine::TweenAnimation::Register();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    HZuvo::InstallContentSeams();
  }
  std::shared_ptr<DataWordWhiteAndRed> Record(char16_t c) {
    return std::dynamic_pointer_cast<DataWordWhiteAndRed>(
        Facade().GetSOByWord(std::u16string(1, c)));
  }
  static engine::GameObject* Child(const engine::GameObject* parent, std::u16string_view name) {
    for (auto& child : parent->Children())
      if (child->Name() == name) return child.get();
    return nullptr;
  }
  // A prop: a root whose Animator loops one state over the child "画", drawn on "Daoju".
  static void ExpectLoopingProp(const std::shared_ptr<engine::Template>& prop) {
    ASSERT_TRUE(prop && prop->Root());
    auto* animator = prop->Root()->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator && animator->controller);
    ASSERT_EQ(animator->controller->States().size(), 1u);
    auto clip = animator->controller->ClipOf(0);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->Loop());
    EXPECT_GT(clip->Length(), 0);
    auto* picture = Child(prop->Root(), u"画");
    ASSERT_TRUE(picture);
    auto* renderer = picture->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(renderer && renderer->sprite);
    EXPECT_EQ(renderer->sortingLayerName, "Daoju");
  }
  static bool IsZero(const engine::Vec3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }
};

TEST_F(BlackboardArtTest, EveryWhiteCharacterHasThreeGlyphFormsOrMore) {
  for (char16_t c : kWhite) {
    const std::u16string word(1, c);
    SCOPED_TRACE(engine::ToUtf8(word));
    auto so = Record(c);
    ASSERT_TRUE(so);
    EXPECT_EQ(so->wordType, 0);
    auto forms = Facade().GetBGJSpritesByWord(word);
    ASSERT_GE(forms.size(), 3u);
    for (auto& form : forms) {
      ASSERT_TRUE(form);
      // One size for every form, so the glyph does not jump while the wheel turns.
      EXPECT_EQ(form->PixelSize().x, forms[0]->PixelSize().x);
      EXPECT_EQ(form->PixelSize().y, forms[0]->PixelSize().y);
      EXPECT_EQ(form->PixelSize().x / form->PixelsPerUnit(), 3.2f);
    }
    EXPECT_EQ(forms[0]->SpriteName(), engine::ToUtf8(word) + "_1") << "ancient first";
  }
}

TEST_F(BlackboardArtTest, WhiteRecordsNameAPropAndWordAnimationsThatLoad) {
  int splitInParts = 0;
  for (char16_t c : kWhite) {
    SCOPED_TRACE(engine::ToUtf8(std::u16string(1, c)));
    auto so = Record(c);
    ASSERT_TRUE(so);
    ExpectLoopingProp(so->PropAnim);
    EXPECT_FALSE(IsZero(so->popAniEndPos.LocalPosition));
    EXPECT_FALSE(IsZero(so->wordAniEndPos.LocalPosition));
    // The prop and the glyph stand far enough apart for a spotlight each.
    const engine::Vec3 d = so->popAniEndPos.LocalPosition - so->wordAniEndPos.LocalPosition;
    EXPECT_GE(std::hypot(d.x, d.y), 3.5f);

    ASSERT_TRUE(so->WordAni && so->WordAni->Root());
    const engine::GameObject* root = so->WordAni->Root();
    auto* pulse = root->GetComponent<engine::TweenAnimation>();
    ASSERT_TRUE(pulse);
    EXPECT_FALSE(pulse->autoPlay) << "the board plays it";
    EXPECT_EQ(pulse->loops, -1);
    // Every renderer sits under a part, and every entry keeps parts the template has; together
    // the entries keep every stroke once.
    ASSERT_FALSE(so->WordAnim.empty());
    if (so->WordAnim.size() >= 2) ++splitInParts;
    std::set<std::u16string> kept;
    for (const auto& entry : so->WordAnim)
      for (const auto& name : entry.Name) {
        EXPECT_TRUE(Child(root, name)) << engine::ToUtf8(name);
        EXPECT_TRUE(kept.insert(name).second) << "kept twice: " << engine::ToUtf8(name);
      }
    size_t strokes = 0;
    for (auto& part : root->Children()) {
      EXPECT_TRUE(kept.count(part->Name())) << engine::ToUtf8(part->Name());
      EXPECT_FALSE(part->GetComponent<engine::SpriteRenderer>());
      for (auto& stroke : part->Children()) {
        auto* renderer = stroke->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->sprite);
        ++strokes;
      }
    }
    EXPECT_EQ(strokes, so->ConfigStrokeTran.size());
  }
  EXPECT_GE(splitInParts, 10);
}

TEST_F(BlackboardArtTest, RedRecordsPlaceTheirTextAndTenOrMoreHaveAProp) {
  int props = 0, red = 0;
  for (char16_t c : Facade().pureNewWordsInOrder()) {
    auto so = Record(c);
    if (!so || so->wordType != 1) continue;
    SCOPED_TRACE(engine::ToUtf8(std::u16string(1, c)));
    ++red;
    EXPECT_FALSE(IsZero(so->wordAniEndPos.LocalPosition));
    if (!so->PropAnim) continue;
    ++props;
    ExpectLoopingProp(so->PropAnim);
  }
  EXPECT_GE(red, 20);
  EXPECT_GE(props, 10);
}

TEST_F(BlackboardArtTest, SceneAnimationsLoopFramesAndBackgroundsCoverTheBoard) {
  for (char16_t c : kScenes) {
    const std::u16string word(1, c);
    SCOPED_TRACE(engine::ToUtf8(word));
    auto so = Record(c);
    if (!so) continue;  // a yellow-board record carries no board art
    ASSERT_FALSE(so->SceneAin.empty());
    for (const auto& scene : so->SceneAin) {
      ASSERT_TRUE(scene.anim && scene.anim->Root());
      auto* renderer = scene.anim->Root()->GetComponent<engine::SpriteRenderer>();
      ASSERT_TRUE(renderer && renderer->sprite);
      // The frame set the scene animation loops: its texture's sprites sharing the first
      // frame's name up to the hyphen.
      const std::string name = renderer->sprite->SpriteName();
      ASSERT_NE(name.find('-'), std::string::npos);
      auto frames = Facade().GetAllSpritesByName_MaybeNull(
          u"图集/" + engine::ToUtf16(renderer->sprite->TextureName()),
          engine::ToUtf16(name.substr(0, name.find('-'))));
      ASSERT_TRUE(frames);
      EXPECT_GE(frames->size(), 3u);
    }
    if (!HZuvo::MustHaveBbBg(word)) {
      EXPECT_TRUE(so->BlackboardBG.empty());
      continue;
    }
    ASSERT_EQ(so->BlackboardBG.size(), 2u);
    ASSERT_TRUE(so->BlackboardBG[0] && so->BlackboardBG[1]);
    const auto& bg = *so->BlackboardBG[0];
    EXPECT_NEAR(bg.PixelSize().x / bg.PixelsPerUnit(), 22.08f, 0.01f);
    EXPECT_NEAR(bg.PixelSize().y / bg.PixelsPerUnit(), 12.42f, 0.01f);
    EXPECT_EQ(so->isNight, c == u'月');
  }
  EXPECT_FALSE(Logged("[ContentReader]")) << "no record points at a missing asset";
}

}  // namespace
