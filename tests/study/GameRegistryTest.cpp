// The game registry: a registered family is reached by its template name, swept in its slot and
// fills its hand-overs; a name no family registered gets its placeholder link as before.
#include "study/GameRegistry.h"

#include <algorithm>

#include "tests/study/StudyFixture.h"

using namespace zuvo;
using E = EnumGeneral;

namespace {

class GameRegistryTest : public zuvotest::StudyTest {
 protected:
  bool RegistersGames() const override { return false; }
  // What the fake game saw.
  struct Record {
    int made = 0;
    int swept = 0;
    int cleaned = 0;
  } record;

  void RegisterFake(std::u16string templateName = u"06飞花令") {
    GameFamily fake;
    fake.templates = {std::move(templateName)};
    fake.controller = [this] { ++record.made; };
    fake.sweepSlot = "FakeGame";
    fake.uninstall = [this] { ++record.swept; };
    fake.handOvers = [this](StudyRoadSeams& seams) {
      seams.WritingCleanStatus = [this] { ++record.cleaned; };
    };
    GameRegistry::Current().Register(std::move(fake));
  }
  static bool Swept(const std::string& slot) {
    const auto& sweep = FlowLineGeneral::UninstallRegistry();
    return std::any_of(sweep.begin(), sweep.end(),
                       [&](const auto& entry) { return entry.first == slot; });
  }
};

TEST_F(GameRegistryTest, ANewEngineStartsWithNoGame) {
  engine::Engine fresh;  // current while it lives
  EXPECT_EQ(GameRegistry::Current().Size(), 0u);
  EXPECT_EQ(GameRegistry::Current().Find(u"03拼音"), nullptr);
}

TEST_F(GameRegistryTest, ARegisteredGameIsReachedByNameSweptAndFillsItsHandOvers) {
  ASSERT_TRUE(Load(u"03识字模块"));
  RegisterFake();
  ASSERT_NE(GameRegistry::Current().Find(u"06飞花令"), nullptr);
  EXPECT_TRUE(Swept("FakeGame"));
  ASSERT_TRUE(FlowLineGeneral::seams().WritingCleanStatus);
  FlowLineGeneral::seams().WritingCleanStatus();
  EXPECT_EQ(record.cleaned, 1);

  record = {};
  Call(E::GameFeiHuaLing);
  EXPECT_EQ(record.made, 1);
  EXPECT_GE(record.swept, 1) << "the sweep before the link runs the game's slot";
  // The fake plays no template of its own: the content's placeholder is made.
  EXPECT_EQ(LivePlaceholder(), u"06飞花令");

  record = {};
  Driver().UninstallAllGame();
  EXPECT_EQ(record.swept, 1);
  EXPECT_EQ(record.made, 0);
}

TEST_F(GameRegistryTest, AnUnregisteredNameGetsItsTemplateAsItStands) {
  ASSERT_TRUE(Load(u"03识字模块"));
  RegisterFake();
  record = {};
  messages.clear();
  // No family plays the culture wiki here: its template is copied without a controller.
  Call(E::GameWiKiCulture);
  EXPECT_EQ(record.made, 0);
  EXPECT_EQ(LiveGame(), u"05百科");
  EXPECT_EQ(CountLogged("[FlowLinePlaceholderMono]"), 0) << "a built template, no placeholder";
}

TEST_F(GameRegistryTest, ASecondFamilyOfTheSameSlotReplacesTheFirst) {
  const size_t before = GameRegistry::Current().Size();  // the families registered at boot
  RegisterFake(u"03拼音");
  RegisterFake(u"03组词");
  EXPECT_EQ(GameRegistry::Current().Size(), before + 1);
  EXPECT_EQ(GameRegistry::Current().Find(u"03拼音"), nullptr);
  EXPECT_NE(GameRegistry::Current().Find(u"03组词"), nullptr);
  const auto& sweep = FlowLineGeneral::UninstallRegistry();
  EXPECT_EQ(std::count_if(sweep.begin(), sweep.end(),
                          [](const auto& entry) { return entry.first == "FakeGame"; }),
            1);
}

}  // namespace
