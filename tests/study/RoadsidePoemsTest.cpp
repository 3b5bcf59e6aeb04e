// Roadside poems: the poem stone of the content (its tiles 1 x 1 unit at scale 1) on a hand-built
// road: a study scene component that never starts (its silver coin a stub), a main camera of the
// study scenes' size, 天 as the current character, and the engine clock stepped by hand.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prototype.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "study/FeiHuaLingOnRoad.h"
#include "study/ObjectPool.h"
#include "study/RoadPoemRegistration.h"
#include "study/SpawnManager.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

// Builds poem stones from the real content and drives them directly: Poem() sets the layout and
// creates the tiles, HitByOther() plays a meeting, and stepped time brings out what follows. A
// first meeting sets a flag on the poem, pays coins into the scene object, starts the narration
// and ends in either a hanging column or a fading text display. The scene's link and move-button
// events hide, show or remove a stone. The last tests connect the stone to the road spawner and
// check how an arrow's type is read from its name.
constexpr char16_t kPoemLine[] = u"曲{qǔ}项{xiàng}向{xiàng}天{tiān}歌{gē}。";
constexpr std::u16string_view kPoemStone = u"跨场景的资源/预制体-路边飞花令";
// Stones and characters share this height, so the expected local tile positions do not contain it.
constexpr float kPoemRoadY = -3.8f;

// Leaves z out, since the tests using it care about the layout in the plane.
MATCHER_P2(PoemNearXY, x, y, "") {
  return std::abs(arg.x - x) < 1e-3f && std::abs(arg.y - y) < 1e-3f;
}

class RoadsidePoemsTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    // The stone and the pool are components, so their types are registered before any test loads
    // or adds one.
    RegisterRoadPoems();
    ObjectPool::Register();
    engine::Physics2D::For(engine);
    auto* cam = engine::GameObject::Create(u"Main Camera");
    cam->SetTag(u"MainCamera");
    cam->SetPosition({0, 0, -10});
    // The size is half the visible height, so the view is 12.42 units high; the screen-shape test
    // calculates with that.
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(6.21f);
    scene = Host();
    // An inactive template for the coins. The paid copies appear under the scene object, where
    // SilverCoins() counts them.
    coin = engine::GameObject::Create(u"银币");
    coin->SetActive(false);
    scene->silverCoin.Reset(coin.Get());
  }

  // A poem stone from the content at `at` in `layout`, holding kPoemLine (or `line`).
  FeiHuaLingOnRoad* Poem(int layout, engine::Vec3 at = {0, kPoemRoadY, 0},
                         std::u16string line = kPoemLine, std::u16string clip = u"咏鹅=1") {
    // Loads the stone through the facade from the content, so its children, pictures and box are
    // the real ones.
    auto t = Facade().MyLoad<engine::Template>(kPoemStone, UserType::CurrentScene);
    EXPECT_TRUE(t && t->Root());
    if (!t || !t->Root()) return nullptr;
    engine::GameObject* g = engine::Instantiate(t->Root(), at);
    auto* poem = g->GetComponent<FeiHuaLingOnRoad>();
    // The layout has to be set before CreateObjects(), which places the tiles by it.
    poem->_layoutType = layout;
    poem->CreateObjects(std::move(line), std::move(clip));
    return poem;
  }
  // The character's object, tagged and named as on the road.
  engine::GameObject* Character(float x = -5, std::u16string name = u"角色") {
    // The name is a parameter because a poem tells a stick hit from a walk-in by the character's
    // name.
    auto* g = engine::GameObject::Create(std::move(name));
    g->SetTag(u"Player");
    g->SetPosition({x, kPoemRoadY, 0});
    return g;
  }
  // A shot arrow as the pool names it.
  engine::GameObject* Arrow(engine::Vec3 at = {-0.5f, -3, 0}) {
    // The part between the hyphen and the bracket is the arrow's type, which selects the burst
    // effect.
    auto* g = engine::GameObject::Create(u"[tag=角色射的箭-金]");
    g->SetTag(u"Arrow");
    g->SetPosition(at);
    return g;
  }
  int SilverCoins() const {
    int n = 0;
    // Adds 1 for each child whose name starts with "silver."; the template is named 银币 and is not
    // counted.
    for (const auto& c : scene->gameObject()->Children()) n += c->Name().starts_with(u"silver.");
    return n;
  }
  static std::u16string Names(const FeiHuaLingOnRoad& poem) {
    std::u16string out;
    // Skips entries whose tile is gone, so a lost tile shows up as a missing character in the
    // comparison.
    for (const auto& t : poem.gobs)
      if (t) out += t->Name();
    return out;
  }
  static engine::Image* TileImage(const FeiHuaLingOnRoad& poem, size_t i) {
    // The true argument includes inactive children, so a tile's picture is found even while it is
    // hidden.
    return poem.gobs[i]->GetComponentInChildren<engine::Image>(true);
  }
  static engine::GameObject* Display(FeiHuaLingOnRoad& poem) { return poem.poetryPrefab.Get(); }
  static engine::TextMesh* DisplayText(FeiHuaLingOnRoad& poem) {
    return Display(poem)->GetComponent<engine::TextMesh>();
  }
  // The filled entries of the hanging column (the template aside).
  static std::vector<engine::GameObject*> Column(FeiHuaLingOnRoad& poem) {
    std::vector<engine::GameObject*> out;
    // Child 0 of the holder is the template, so counting starts at 1 and an unfilled column gives
    // an empty list.
    engine::GameObject* holder = poem.treeLayout.Get();
    for (size_t i = 1; i < holder->ChildCount(); ++i) out.push_back(holder->Child(i));
    return out;
  }
  std::shared_ptr<engine::AudioClip> Narration() {
    engine::AudioSource* s = Facade().GetPlayerSubtitle();
    // Gives the clip only while it is playing. Stopping the source therefore clears the result,
    // and a later clip must come from a new start.
    return s && s->IsPlaying() ? s->Clip() : nullptr;
  }

  FlowLineStudySceneMono* scene = nullptr;
  engine::Ref<engine::GameObject> coin;
};

// The current character 天 must stand out in each layout, by a second picture in some and by a tint
// in the others.
TEST_F(RoadsidePoemsTest, FiveTilesTheCharacterMarkedInEachLayout) {
  struct Row {
    int layout;
    bool pictures;  // marked by the second picture; else by the pink tint
  };
  const Row rows[] = {{1, true}, {2, true}, {7, true}, {0, false}, {3, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.layout);
    FeiHuaLingOnRoad* poem = Poem(row.layout);
    EXPECT_EQ(poem->gameObject()->Name(), u"曲项向天歌");
    ASSERT_EQ(poem->gobs.size(), 5u);
    EXPECT_EQ(Names(*poem), u"曲项向天歌");
    for (size_t i = 0; i < 5; ++i) {
      // Counting from 0, 天 is at index 3 of 曲项向天歌.
      const bool marked = i == 3;
      engine::Image* image = TileImage(*poem, i);
      EXPECT_TRUE(poem->gobs[i]->ActiveSelf());
      EXPECT_EQ(poem->gobs[i]->GetComponentInChildren<engine::Text>(true)->text,
                poem->gobs[i]->Name());
      if (row.pictures) {
        EXPECT_EQ(image->sprite, poem->sprites[marked ? 1 : 0]) << i;
        // Where pictures mark the character, the colour must stay white, so the two kinds of
        // marking never mix.
        EXPECT_EQ(image->color, engine::Color::White());
      } else {
        const engine::Color pink{1, 160 / 255.0f, 215 / 255.0f, 0.43f};
        EXPECT_EQ(image->color, marked ? pink : engine::Color::White()) << i;
      }
    }
  }
}

// Checks the first, second and last tile, which together fix a layout's start, spacing and
// direction.
TEST_F(RoadsidePoemsTest, EveryTileInItsPlace) {
  struct Row {
    int layout;
    // Circle, worked out: n = 5 gives r = 1.5 around (0, 1.5), with 72 degrees between tiles. The
    // second tile is at x 1.5 sin 72° = 1.4266 and y 1.5 + 1.5 cos 72° = 1.9635. A row starts at
    // -n/2 = -2.5, and layout 9 is laid out as a row too.
    engine::Vec2 first, second, last;
  };
  // Circle r = 1 + 0.1 n, character 0 on top, clockwise; the S-wave from its formula.
  const Row rows[] = {
      {1, {0, 4}, {0, 3}, {0, 0}},
      {2, {-2.5f, 0}, {-1.5f, 0}, {1.5f, 0}},
      {9, {-2.5f, 0}, {-1.5f, 0}, {1.5f, 0}},
      {0, {0, 3}, {1.4266f, 1.9635f}, {-1.4266f, 1.9635f}},
      {3, {-2, 0.4530f}, {-1, 1.6696f}, {2, 2.4378f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.layout);
    FeiHuaLingOnRoad* poem = Poem(row.layout);
    // Local positions are relative to the stone, which itself stands at the road's height.
    EXPECT_THAT(poem->gobs[0]->LocalPosition(), PoemNearXY(row.first.x, row.first.y));
    EXPECT_THAT(poem->gobs[1]->LocalPosition(), PoemNearXY(row.second.x, row.second.y));
    EXPECT_THAT(poem->gobs[4]->LocalPosition(), PoemNearXY(row.last.x, row.last.y));
  }
}

// The box is measured once the last tile has joined: circle and S boxes take in the last
// character, and a one-character line meets as its own tile.
TEST_F(RoadsidePoemsTest, TheContactBoxCoversEveryTile) {
  struct Row {
    int layout;
    const char16_t* line;
    // Circle, worked out: tile x runs from -1.4266 to 1.4266, and that span of 2.8532 times 1.4
    // gives 3.9944. Tile y runs from 0.2865 to 3, and 2.7135 times 1.5 gives 4.0703, with an
    // offset of two thirds of the span, 1.8090. The column and the row are simply as large as
    // their tiles.
    engine::Vec2 size, offset;
  };
  const Row rows[] = {
      {0, kPoemLine, {3.9944f, 4.0703f}, {0, 1.8090f}},
      {3, kPoemLine, {5.6f, 3.4826f}, {0, 1.5478f}},
      {1, kPoemLine, {1, 5}, {0, 2.5f}},
      {2, kPoemLine, {5, 1}, {-0.5f, 0.5f}},
      {0, u"天", {1.4f, 1.5f}, {0, 0.6667f}},
      {3, u"天，", {1.4f, 1.5f}, {0, 0.6667f}},
      {1, u"天", {1, 1}, {0, 0.5f}},
      {2, u"天", {1, 1}, {-0.5f, 0.5f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.layout << " " << engine::ToUtf8(row.line));
    // The line 天， gives the same box as 天 in the circle and S rows, because punctuation makes no
    // tile.
    FeiHuaLingOnRoad* poem = Poem(row.layout, {0, kPoemRoadY, 0}, row.line);
    engine::BoxCollider2D* box = poem->_boxCollider2D.Get();
    ASSERT_TRUE(box);
    EXPECT_THAT(box->size, PoemNearXY(row.size.x, row.size.y));
    EXPECT_THAT(box->offset, PoemNearXY(row.offset.x, row.offset.y));
    // Re-laid over the same tiles: the same box.
    box->size = {};
    // The size was cleared just before, so a correct value can only come from this call measuring
    // again.
    poem->ReLayoutObjects();
    EXPECT_THAT(box->size, PoemNearXY(row.size.x, row.size.y));
  }
}

// The first meeting has its full effect; whatever touches the stone later must change nothing.
TEST_F(RoadsidePoemsTest, AMeetingPaysAndShowsOnceTheArrowOfASecondIsKept) {
  FeiHuaLingOnRoad* poem = Poem(2);
  poem->HitByOther(Character());
  EXPECT_TRUE(poem->_isHit);
  // The box is switched off at once, so physics reports no further contact with this stone.
  EXPECT_FALSE(poem->_boxCollider2D->Enabled());
  // One coin for each of the five tiles.
  EXPECT_EQ(SilverCoins(), 5);
  ASSERT_TRUE(Narration());
  // Stopped here so that the silence checked in the loop proves no new narration was started.
  Facade().GetPlayerSubtitle()->Stop();

  const struct {
    const char* what;
    bool arrow;
  } seconds[] = {{"arrow", true}, {"stick", false}, {"walk-in", false}};
  for (const auto& again : seconds) {
    SCOPED_TRACE(again.what);
    engine::GameObject* other =
        again.arrow ? Arrow()
                    : Character(-5, again.what == std::string("stick") ? u"拳头" : u"角色");
    engine::Ref<engine::GameObject> kept(other);
    // Called directly, past the disabled box, so it is the hit flag itself that has to refuse the
    // meeting.
    poem->HitByOther(other);
    Step();
    // A refused arrow is not used up; it can still fly on to something else.
    EXPECT_TRUE(kept && !kept->IsDestroyPending());
    EXPECT_EQ(SilverCoins(), 5);
    EXPECT_TRUE(Column(*poem).empty());
    EXPECT_FALSE(Narration());
  }
  // Rebuilt (a new character), still met.
  poem->CreateObjects(kPoemLine, u"咏鹅=1");
  // Creating new tiles does not clear the flag, so a stone pays once even when its poem changes.
  EXPECT_TRUE(poem->_isHit);
}

// What touches the stone decides the ending: arrow and stick lead to the column, an ordinary
// walk-in to the display.
TEST_F(RoadsidePoemsTest, ArrowAndStickEndInTheSwingingColumnAWalkInInTheDisplay) {
  // The burst and the flash are pulled from a pool, so one must exist before the arrow row.
  auto* pool = engine::GameObject::Create(u"资源池")->AddComponent<ObjectPool>();
  struct Row {
    const char* what;
    bool column;
  };
  // The order of the rows matters because they share one character. The stick row renames it and
  // nothing renames it back, so the walk-in in the last row still counts as a stick hit and ends
  // in the column.
  const Row rows[] = {
      {"arrow", true}, {"walk-in", false}, {"stick", true}, {"walk-in after a stick hit", true}};
  engine::GameObject* character = Character();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string what = row.what;
    FeiHuaLingOnRoad* poem = Poem(0, {10, kPoemRoadY, 0});
    engine::GameObject* other = character;
    if (what == "arrow") other = Arrow({9.5f, -3, 0});
    // The stick renames the character; the name stays.
    if (what == "stick") character->SetName(std::u16string(FeiHuaLingOnRoad::kStickName));
    // Held through a Ref, since the meeting may destroy the arrow.
    engine::Ref<engine::GameObject> met(other);
    poem->HitByOther(other);
    if (what == "arrow") {
      EXPECT_TRUE(!met || met->IsDestroyPending()) << "the arrow is used up";
      // The effect's name ends in 金, the type taken from the arrow's name.
      auto burst = pool->PooledObjects(u"打击特效-金");
      ASSERT_EQ(burst.size(), 1u);
      // The burst appears 1 to the right of the stone, 10 + 1 = 11, while the flash is 1 to the
      // right of the arrow, 9.5 + 1 = 10.5, at the arrow's height.
      EXPECT_THAT(burst[0]->Position(), PoemNearXY(11, kPoemRoadY));
      auto flash = pool->PooledObjects(FeiHuaLingOnRoad::kFlashEffect);
      ASSERT_EQ(flash.size(), 1u);
      EXPECT_THAT(flash[0]->Position(), PoemNearXY(10.5f, -3));
    }
    if (row.column) {
      const auto column = Column(*poem);
      ASSERT_EQ(column.size(), 5u);
      // The tiles are renamed at the moment of the hit, before they start to move.
      for (auto& t : poem->gobs) EXPECT_EQ(t->Name(), u"*");
      StepSeconds(0.75);
      // Fixes the moment from both sides: at 0.75 seconds the entry is still empty and nothing
      // swings, at 0.85 the texts and the swing are there.
      EXPECT_EQ(column[3]->GetComponent<engine::TextMesh>()->text, u"");
      EXPECT_FALSE(poem->treeLayout->GetComponentByTypeName("SwingObject"));
      StepSeconds(0.1);
      // Filled with its character (the swing then marks the entries' names).
      for (size_t i = 0; i < 5; ++i) {
        // Each of these characters is one UTF-16 unit, so indexing the literal gives the character
        // of that tile.
        EXPECT_EQ(column[i]->GetComponent<engine::TextMesh>()->text,
                  std::u16string(1, u"曲项向天歌"[i]));
        EXPECT_TRUE(column[i]->Child(0)->ActiveSelf());
        // Each entry must hang lower than the one before it, and the first may be at most at the
        // holder's own height.
        EXPECT_LT(column[i]->LocalPosition().y, i ? column[i - 1]->LocalPosition().y : 0.01f);
      }
      EXPECT_TRUE(poem->treeLayout->GetComponentByTypeName("SwingObject"));
      // The tiles flew into the column and went.
      StepSeconds(1);
      for (auto& t : poem->gobs) EXPECT_FALSE(t->ActiveSelf());
      // The column replaces the display, which must not come up later as well.
      EXPECT_FALSE(Display(*poem)->ActiveSelf());
    } else {
      EXPECT_TRUE(Column(*poem).empty());
      StepSeconds(0.95);
      // The display waits about a second: off at 0.95 and on at 1.05, still less than half opaque
      // because it is fading in.
      EXPECT_FALSE(Display(*poem)->ActiveSelf());
      StepSeconds(0.1);
      ASSERT_TRUE(Display(*poem)->ActiveSelf());
      // Each character is on its own line, so the text reads downwards.
      EXPECT_EQ(DisplayText(*poem)->text, u"曲\n项\n向\n天\n歌");
      EXPECT_LT(DisplayText(*poem)->color.a, 0.5f);
      StepSeconds(1);
      EXPECT_FLOAT_EQ(DisplayText(*poem)->color.a, 1);
      for (auto& t : poem->gobs) EXPECT_FALSE(t->ActiveSelf());
      EXPECT_FALSE(poem->treeLayout->GetComponentByTypeName("SwingObject"));
    }
  }
}

TEST_F(RoadsidePoemsTest, TheLineIsReadFromItsOwnClipsAndShownWithoutOne) {
  // 咏鹅's first line has three segments, so its line 1 starts at clip 04.
  auto [lines, keys] = Facade().GetPoetryLineByWord(u"天", 2);
  // Makes sure the key used below is one that the lookup for 天 really returns.
  ASSERT_NE(keys.find(u"咏鹅=1"), std::u16string::npos);
  struct Row {
    const char16_t* clip;
    const char* plays;  // the clip's name, or null
  };
  // The remaining keys lead to no clip, for example an index beyond the poem, an unknown title or
  // a title without an index. They must stay silent without stopping the display.
  const Row rows[] = {{u"咏鹅=1", "咏鹅/04"}, {u"咏鹅=9", nullptr}, {u"没有的诗=0", nullptr},
                      {u"", nullptr},         {u"  ", nullptr},     {u"咏鹅", nullptr}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.clip));
    // A clip still playing from the row before would otherwise be taken for this row's.
    if (engine::AudioSource* s = Facade().GetPlayerSubtitle()) s->Stop();
    FeiHuaLingOnRoad* poem = Poem(1, {0, kPoemRoadY, 0}, kPoemLine, row.clip);
    poem->HitByOther(Character());
    Step();
    auto clip = Narration();
    if (row.plays) {
      ASSERT_TRUE(clip);
      EXPECT_NE(clip->Path().find(row.plays), std::string::npos) << clip->Path();
    } else {
      EXPECT_FALSE(clip);
    }
    StepSeconds(1.1);
    // The display comes up after 1.1 seconds in every row, with or without a voice.
    EXPECT_TRUE(Display(*poem)->ActiveSelf());
    EXPECT_EQ(DisplayText(*poem)->text, u"曲\n项\n向\n天\n歌");
  }
}

// Repeats the tap twelve times from each start, so a choice that could repeat the current layout
// is likely to be caught.
TEST_F(RoadsidePoemsTest, ATapAlwaysGivesAnotherLayoutAndKeepsTheVoice) {
  for (int start : {0, 1, 2, 3, 6}) {
    SCOPED_TRACE(start);
    FeiHuaLingOnRoad* poem = Poem(start);
    // Layouts above 3 look like the row, layout 2. A tap on layout 6 therefore must not give 2,
    // which would look unchanged.
    int shown = start > 3 ? 2 : start;
    for (int tap = 0; tap < 12; ++tap) {
      poem->OnMouseUpAsButton();
      EXPECT_NE(poem->_layoutType, shown);
      EXPECT_GE(poem->_layoutType, 0);
      EXPECT_LE(poem->_layoutType, 3);
      shown = poem->_layoutType;
      // The replaced tiles need a frame to go before the children are counted.
      Step();
      ASSERT_EQ(poem->gobs.size(), 5u);
      EXPECT_EQ(Names(*poem), u"曲项向天歌");
      // The clip key survives the rebuild, so a later meeting still reads the right line.
      EXPECT_EQ(poem->_clipPath, u"咏鹅=1");
      // Only the current tiles are left under the poem (besides its own four children).
      EXPECT_EQ(poem->gameObject()->ChildCount(), 4u + 5u);
    }
  }
}

// When a link ends, a stone returns only if it is ahead of the character and the move button is
// shown; otherwise it is removed.
TEST_F(RoadsidePoemsTest, ShownAgainOnlyAheadOfTheCharacterAndWithTheMoveButton) {
  struct Row {
    float poemX;
    bool moveButton;
    const char* after;  // "shown" or "destroyed"
  };
  const Row rows[] = {{5, true, "shown"}, {-5, true, "destroyed"}, {5, false, "destroyed"}};
  auto* character = engine::GameObject::Create(u"角色");
  // Kept inactive so that Player does not run; the stone only needs its position, which stays at x
  // 0.
  character->SetActive(false);
  scene->player.Reset(character->AddComponent<Player>());
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.poemX << " " << row.moveButton);
    SetPref(u"路面上显示前进按钮_bool", row.moveButton ? u"True" : u"False");
    FeiHuaLingOnRoad* poem = Poem(2, {row.poemX, kPoemRoadY, 0});
    engine::Ref<engine::GameObject> g(poem->gameObject());
    scene->RaiseStartLink();
    EXPECT_FALSE(g->ActiveSelf());
    scene->RaiseEndLink();
    if (std::string(row.after) == "shown") {
      EXPECT_TRUE(g->ActiveSelf());
      // While the stone is on the road it also follows the button: off hides it, on brings it
      // back, and neither destroys it.
      scene->OnClickMoveToggle.Raise(false);
      EXPECT_FALSE(g->ActiveSelf());
      scene->OnClickMoveToggle.Raise(true);
      EXPECT_TRUE(g->ActiveSelf());
    } else {
      // Checked before the next frame, while the object still exists and is only marked for
      // destruction.
      EXPECT_TRUE(g->IsDestroyPending());
    }
    Step();
  }
  // Placed while a link plays: hidden until it ends.
  SetPref(u"路面上显示前进按钮_bool", u"True");
  scene->RaiseStartLink();
  FeiHuaLingOnRoad* during = Poem(2, {5, kPoemRoadY, 0});
  // A stone created during a link must hide itself, since it missed the event that hid the others.
  EXPECT_FALSE(during->gameObject()->ActiveSelf());
  scene->RaiseEndLink();
  EXPECT_TRUE(during->gameObject()->ActiveSelf());
}

// The heights depend on the ratio of width to height. At 1700 x 1000 the display sits at 0.4 of
// the view, 0.4 * 12.42 - 6.21 = -1.242, and the column at 0.85, which gives 4.347.
TEST_F(RoadsidePoemsTest, TheDisplayAndTheColumnSitByTheScreensShape) {
  struct Row {
    int width;  // height 1000
    float display, column;
  };
  // Fractions of the screen's height through the camera (12.42 units high, centred on 0).
  const Row rows[] = {
      {1550, 0.4139f, 5.7960f}, {1950, -3.7260f, 4.1400f}, {1700, -1.2420f, 4.3470f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.width);
    // Set before the stone is created, because the stone places its display and column as it is
    // set up.
    engine::Screen::SetSize(row.width, 1000);
    FeiHuaLingOnRoad* poem = Poem(2, {3, kPoemRoadY, 0});
    EXPECT_NEAR(Display(*poem)->Position().y, row.display, 1e-3f);
    EXPECT_NEAR(poem->treeLayout->Position().y, row.column, 1e-3f);
    EXPECT_NEAR(Display(*poem)->Position().x, 3, 1e-3f) << "only the height changes";
  }
  // Filled before it ever woke: placed first, then built.
  auto t = Facade().MyLoad<engine::Template>(kPoemStone, UserType::CurrentScene);
  auto* holder = engine::GameObject::Create(u"未激活");
  // Under an inactive parent the copy does not wake, so CreateObjects() has to do the placing that
  // waking would have done.
  holder->SetActive(false);
  engine::GameObject* g = engine::Instantiate(t->Root(), holder);
  auto* poem = g->GetComponent<FeiHuaLingOnRoad>();
  poem->_layoutType = 1;
  poem->CreateObjects(kPoemLine, u"咏鹅=1");
  EXPECT_TRUE(Logged("路边飞花令没有awake，所以先初始化坐标"));
  // The screen is still 1700 x 1000 from the last row, hence the same height as there.
  EXPECT_NEAR(poem->poetryPrefab->Position().y, -1.242f, 1e-3f);
  EXPECT_EQ(poem->gobs.size(), 5u);
}

TEST_F(RoadsidePoemsTest, TheCharacterWalkingInAndTheSpawnersPoem) {
  // The road spawner fills the stone it places with a line of the current character.
  auto* road = engine::GameObject::Create(u"路");
  // Inactive until player and template path are set, so the spawner starts with both.
  road->SetActive(false);
  auto* spawner = road->AddComponent<SpawnManager>();
  engine::GameObject* character = Character(0);
  auto* body = character->AddComponent<engine::Rigidbody2D>();
  // Kinematic, so gravity does not pull the character away, while the body still takes part in
  // trigger contacts.
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  character->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
  spawner->player.Reset(character);
  SetPref(u"路面上显示前进按钮_bool", u"True");
  // Here the stack template is given by its content path and not through SetTemplates(), so the
  // spawner has to load the real stone.
  spawner->feihualing = std::u16string(kPoemStone);
  road->SetActive(true);
  Step();
  spawner->SpawnThem();
  const auto poems = spawner->GetAllCurrentObjects(SpawnManager::kFeihualing);
  ASSERT_EQ(poems.size(), 1u);
  auto* poem = poems[0]->GetComponent<FeiHuaLingOnRoad>();
  ASSERT_TRUE(poem);
  EXPECT_NE(poem->gameObject()->Name().find(u"天"), std::u16string::npos);
  // The stone is named after its line without punctuation, so the length of the name equals the
  // number of tiles.
  EXPECT_EQ(poem->gobs.size(), poem->gameObject()->Name().size());
  EXPECT_FALSE(poem->_clipPath.empty());
  // Walking in: the trigger meets the character.
  character->SetPosition(poem->gameObject()->Position() + engine::Vec3{0, 0.5f, 0});
  // Contacts are found by the physics step, so a few frames pass before the meeting is checked.
  Step(3);
  EXPECT_TRUE(poem->_isHit);
  // Counted against the tiles, because the chosen line, and so its length, is up to the spawner.
  EXPECT_EQ(SilverCoins(), static_cast<int>(poem->gobs.size()));
}

// The type is what follows the hyphen, up to the closing bracket or, without one, to the end of
// the name. A name without a hyphen has no type.
TEST_F(RoadsidePoemsTest, TheArrowTypeInAPooledArrowsName) {
  const std::pair<const char16_t*, const char16_t*> rows[] = {{u"[tag=角色射的箭-金]", u"金"},
                                                              {u"[tag=角色射的箭-水]", u"水"},
                                                              {u"箭", u""},
                                                              {u"[tag=角色射的箭-火", u"火"}};
  for (auto [name, type] : rows) EXPECT_EQ(FeiHuaLingOnRoad::ArrowType(name), type);
}

}  // namespace
