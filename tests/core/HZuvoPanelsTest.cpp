// The facade's shared panels, the word-building hint bar and the particle effects.
#include <string>

#include "util/AToB.h"
#include "core/HZuvoExtension.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Image.h"
#include "core/DashboardMono.h"
#include "tests/core/DialogFixture.h"

using namespace zuvo;
using engine::GameObject;

namespace {

// Gives the panel and effect tests one question to ask about objects that may be gone. The tests
// call the facade, then look at what it left behind: copies found by name on the shared canvas,
// lines in the log, and objects still alive after StepSeconds has moved the clock on. Objects
// expected to vanish are held in an engine::Ref, so that asking about them after their destruction
// does not go through a stale raw pointer.
class HZuvoPanelsTest : public zuvotest::DialogTest {
 protected:
  static bool Alive(const engine::Ref<GameObject>& g) { return !HZuvoExtension::Zuvo_IsNull(g); }
};

TEST_F(HZuvoPanelsTest, PanelCreatorsPlaceTheirTemplatesUnderTheCanvas) {
  struct Row {
    const char* name;
    // A plain function pointer is enough: the lambdas below capture nothing and get the facade as
    // an argument.
    GameObject* (*open)(HZuvo&);
    const char16_t* copy;
  } rows[] = {
      {"idiom overview", [](HZuvo& f) { return f.CreateIdiomSchedule(); },
       u"预制体-成语一览图(Clone)"},
      {"poem listening list, not the card set", [](HZuvo& f) { return f.CreatePoetryCards(); },
       u"预制体-听古诗列表(Clone)"},
      {"study report", [](HZuvo& f) { return f.CreateStudyProgress(); }, u"预制体-学习报告(Clone)"},
      {"parents' guide", [](HZuvo& f) { return f.CreateParentsNotes(); },
       u"预制体-家长必读-引导页(Clone)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameObject* panel = row.open(Facade());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), row.copy);
    EXPECT_EQ(panel->Parent(), canvas);
  }
  // The results of these two calls are not used; the copies are counted by name on the canvas
  // instead.
  Facade().CreateContactUs();
  Facade().CreateReport();
  EXPECT_EQ(CountOnCanvas(u"预制体-联系我们(Clone)"), 1);
  EXPECT_EQ(CountOnCanvas(u"预制体-向我们举报(Clone)"), 1);
  Facade().CreateWholeViewOfWords();
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"字库字表");
  // A path with no resource behind it gives null, and the log line carries the path that was asked
  // for.
  EXPECT_EQ(Facade().CreateObjInCanvas(u"跨场景的资源/预制体-没有这个", UserType::CurrentScene),
            nullptr);
  EXPECT_TRUE(Logged("[HZuvo] 弹框资源不存在：跨场景的资源/预制体-没有这个"));
}

TEST_F(HZuvoPanelsTest, AToBNamesAreFixed) {
  EXPECT_EQ(AToB::a_Prefab_PoetryList(), u"预制体-听古诗列表");
  EXPECT_EQ(AToB::a_Prefab_PoetryCards(), u"预制体-古诗卡片集");
  EXPECT_EQ(AToB::a_Prefab_BottomSubtitle(), u"预制体-组词内容底部提示");
  EXPECT_EQ(AToB::a_SO_Tables(), u"Table文件多合一");
  AToB::Set_a_SO_Tables(u"别的");
  EXPECT_EQ(AToB::a_SO_Tables(), u"Table文件多合一") << "a setter changes nothing";
}

TEST_F(HZuvoPanelsTest, TheHintBarShowsTheWordListWithOrWithoutPinyin) {
  GameObject* parent = GameObject::Create(u"底部", canvas.Get());
  // The parent stands away from zero so that the two readings of the bar's height differ: -260 on
  // the canvas is -260 + 300 = 40 under this parent. With a parent at 0 both would be -260, and a
  // bar that lost its canvas position would go unnoticed.
  parent->AddComponent<engine::RectTransform>()->SetAnchoredPosition({0, -300});
  Step();
  struct Row {
    const char* name;
    bool needPy;
    std::u16string shown;
  } rows[] = {
      {"plain", false, u"天：天空，蓝天"},
      {"with pinyin: every occurrence, inner spaces kept, ends trimmed", true,
       HZuvoExtension::Zuvo_AddPyFont(u"tiān") + u" ： " + HZuvoExtension::Zuvo_AddPyFont(u"tiān") +
           u" 空，蓝 " + HZuvoExtension::Zuvo_AddPyFont(u"tiān")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameObject* bar = Facade().CreateBottomSubtitleOfZuci(u"天", parent, 0.5f, row.needPy);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Parent(), parent);
    auto* plain = bar->Find(u"组词")->GetComponent<engine::Text>();
    auto* rich = bar->Find(u"组词带拼音")->GetComponent<engine::Text>();
    // The template holds both texts, and needPy decides which of them gets the words. The plain
    // one must also be switched off when the pinyin one is in use, or the two would be drawn
    // together.
    EXPECT_EQ(row.needPy ? rich->text : plain->text, row.shown);
    EXPECT_EQ(plain->gameObject()->ActiveSelf(), !row.needPy);
    EXPECT_FLOAT_EQ(bar->LocalScale().x, 0.5f);
    // The template's -520 halved to -260 on the canvas, kept there under the parent at -300.
    EXPECT_FLOAT_EQ(bar->GetComponent<engine::RectTransform>()->AnchoredPosition().y, 40);
  }
  // Two different empty cases: a character without a record still gets a bar, with empty text,
  // while an empty word gets no bar at all.
  GameObject* none = Facade().CreateBottomSubtitleOfZuci(u"龘", parent, 1, false);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Find(u"组词")->GetComponent<engine::Text>()->text, u"") << "no record, no words";
  EXPECT_EQ(Facade().CreateBottomSubtitleOfZuci(u"", parent, 1, true), nullptr);
  // Deleting the file is not enough, since the earlier calls have already loaded the template. The
  // dictionary is emptied before UnloadUnused, so that what it held can count as unused by then.
  std::filesystem::remove(root / "跨场景的资源/预制体-组词内容底部提示.prefab.json");
  Dashboard().dictMyLoad.clear();
  engine.Assets().UnloadUnused();
  EXPECT_EQ(Facade().CreateBottomSubtitleOfZuci(u"天", parent, 1, true), nullptr);
}

TEST_F(HZuvoPanelsTest, TheTopButtonClicksNowAndActsHalfASecondLater) {
  int runs = 0;
  Facade().OnClickTopButton([&] { ++runs; });
  // The two steps bracket the half second: nothing has run at 0.45 s, and the action has run
  // exactly once by 0.55 s.
  StepSeconds(0.45);
  EXPECT_EQ(runs, 0);
  StepSeconds(0.1);
  EXPECT_EQ(runs, 1);
}

TEST_F(HZuvoPanelsTest, EffectsComeFromTheParticleListByName) {
  for (const char16_t* name :
       {u"FX-彩带纷飞", u"FX-星星爆炸", u"FX-星星爆炸黄", u"欢庆爱心", u"FX-CloudExplosionGreen-66",
        u"FX-DustMotesCalm-42", u"两个快速同时升起的烟花", u"FX-敌人-古精", u"灰飞烟灭"}) {
    SCOPED_TRACE(engine::ToUtf8(name));
    GameObject* fx = Facade().CreateParticles(name, canvas.Get(), false);
    EXPECT_EQ(fx->Name(), std::u16string(name) + u"(Clone)");
    EXPECT_NE(fx->GetComponentInChildren<engine::ParticleSystem>(true), nullptr);
    EXPECT_EQ(fx->Parent(), canvas);
  }
  // Must come before the unknown name below, which puts this very text into the log.
  EXPECT_FALSE(Logged("没找到"));
  // The key is the asset path followed by the type name; the nine effects above share this one
  // entry.
  EXPECT_EQ(Dashboard().dictMyLoad.count(u"SO/预制体：粒子特效.DataPrefabs"), 1u) << "loaded once";

  // An unknown name still yields a usable object: a new one called 粒子 with a particle system of
  // its own. The null parent leaves it at the root, and the log names the effect that was asked
  // for.
  GameObject* missing = Facade().CreateParticles(u"没有的特效", nullptr, true);
  EXPECT_EQ(missing->Name(), u"粒子");
  EXPECT_NE(missing->GetComponent<engine::ParticleSystem>(), nullptr);
  EXPECT_EQ(missing->Parent(), nullptr);
  EXPECT_TRUE(Logged("没找到"));
  EXPECT_TRUE(Logged("没有的特效"));
}

TEST_F(HZuvoPanelsTest, TemporaryEffectsGoAfterFourSecondsOrWithTheirParent) {
  engine::Ref<GameObject> timed(Facade().CreateParticlesAtCanvasThenDestory(u"FX-星星爆炸"));
  EXPECT_EQ(timed->Parent(), canvas);
  GameObject* parent = GameObject::Create(u"短命", canvas.Get());
  engine::Ref<GameObject> carried(Facade().CreateParticlesThenDestroy(u"欢庆爱心", parent, false));
  engine::Ref<GameObject> looping(
      Facade().CreateParticlesAndPlayLoop(u"FX-星星爆炸", canvas.Get(), false));
  EXPECT_TRUE(looping->GetComponent<engine::ParticleSystem>()->main.loop);
  // The times add up from here: the parent goes at 1 s and is checked at 1.2 s, the timed effect
  // is still there at 3.8 s and gone at 4.1 s, on either side of its four seconds.
  engine::Destroy(parent, 1);
  StepSeconds(1.2);
  EXPECT_FALSE(Alive(carried)) << "gone with its parent";
  StepSeconds(2.6);
  EXPECT_TRUE(Alive(timed));
  StepSeconds(0.3);
  EXPECT_FALSE(Alive(timed));
  EXPECT_TRUE(Alive(looping)) << "a looping effect stays";
  Facade().PlayCelebrateParticlesSafely_zandor_20260902(u"FX-彩带纷飞");
  EXPECT_EQ(CountOnCanvas(u"FX-彩带纷飞(Clone)"), 1);
}

TEST_F(HZuvoPanelsTest, TheDissolveEmptiesTheImageAndRemovesItsEffectASecondLater) {
  GameObject* target = GameObject::Create(u"字", canvas.Get());
  target->AddComponent<engine::RectTransform>();
  auto* image = target->AddComponent<engine::Image>();
  // The dissolve works through fillAmount, which shows only on an image of the Filled type.
  image->type = engine::Image::Type::Filled;
  target->SetLocalScale({1, 2, 1});
  Facade().DisappearEffect(target, 2);
  GameObject* fx = canvas->Find(u"灰飞烟灭(Clone)");
  ASSERT_NE(fx, nullptr);
  engine::Ref<GameObject> effect(fx);
  auto* ps = fx->GetComponentInChildren<engine::ParticleSystem>(true);
  EXPECT_FLOAT_EQ(ps->main.duration, 2);
  EXPECT_EQ(ps->main.startColor.min, HZuvo::GetColorByBg());
  EXPECT_FLOAT_EQ(fx->Position().y, HZuvoExtension::Zuvo_GetTopPos(target).y);
  // The dissolve lasts 2 s, during which the effect travels from the target's top to its bottom.
  // At 2.05 s it has arrived but still exists, which is why fx may be read again below; at 3.05 s
  // it has been removed.
  StepSeconds(2.05);
  EXPECT_FLOAT_EQ(image->fillAmount, 0);
  EXPECT_NEAR(fx->Position().y, HZuvoExtension::Zuvo_GetBottomPos(target).y, 1e-3);
  EXPECT_TRUE(Alive(effect));
  StepSeconds(1);
  EXPECT_FALSE(Alive(effect));

  GameObject* bare = GameObject::Create(u"无图", canvas.Get());
  Facade().DisappearEffect(bare, 1);
  EXPECT_TRUE(Logged("has no image to empty"));
  // The first effect was removed above, so the one counted here belongs to the object without an
  // image.
  EXPECT_EQ(CountOnCanvas(u"灰飞烟灭(Clone)"), 1) << "the effect still runs";
}

}  // namespace
