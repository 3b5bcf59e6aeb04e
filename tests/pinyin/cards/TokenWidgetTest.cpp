// Tokens: a locked token neither clicks nor reports a tap and keeps its look; looks are painted
// on the named parts, else by image order.
#include "pinyin/cards/TokenWidget.h"

#include <gtest/gtest.h>

#include "../LessonTestSupport.h"
#include "engine/render/ui/Image.h"

namespace zuvo::pinyin {
namespace {

// Each test builds its tokens on one shared canvas and counts their clicks in one counter. The
// counter is never reset, so a test that makes several tokens sees the sum.
class TokenWidgetTest : public testing::LessonTest {
 protected:
  // A token with the named parts (or, without them, two plain images) and a caption.
  TokenWidget* MakeToken(bool namedParts) {
    auto* g = testing::MakeUi(u"Token", canvas, {200, 200});
    // The object stays inactive until its parts exist, so the widget first becomes active with its
    // whole tree in place.
    g->SetActive(false);
    if (namedParts) {
      testing::MakeUi(u"Shadow", g)->AddComponent<engine::Image>();
      auto* face = testing::MakeUi(u"FaceGroup", g);
      face->AddComponent<engine::Image>();
      testing::MakeUi(u"MainFace", face)->AddComponent<engine::Image>();
      testing::MakeUi(u"Label", face)->AddComponent<engine::Text>();
    } else {
      testing::MakeUi(u"Back", g)->AddComponent<engine::Image>();
      testing::MakeUi(u"Front", g)->AddComponent<engine::Image>();
      testing::MakeUi(u"Label", g)->AddComponent<engine::Text>();
    }
    auto* token = g->AddComponent<TokenWidget>();
    g->SetActive(true);
    token->onClick.AddListener([this] { ++clicks; });
    return token;
  }
  static engine::Color ColorAt(TokenWidget* t, std::u16string_view path) {
    return t->gameObject()->Find(path)->GetComponent<engine::Image>()->color;
  }
  engine::GameObject* canvas = testing::MakeCanvas();
  int clicks = 0;
};

TEST_F(TokenWidgetTest, ALockedTokenIgnoresTapsAndHighlights) {
  TokenWidget* token = MakeToken(true);
  token->SetDisplay(u"b", nullptr);
  // Nothing here calls SetLocked(true): marking the token as first correct is what locks it, as
  // the IsLocked check below shows.
  token->MarkAsFirstCorrect();
  Step();
  // The face colour is read after a step, so it is the marked look that the tap and the highlight
  // must leave alone.
  const engine::Color face = ColorAt(token, u"FaceGroup/MainFace");
  token->Tap();
  token->SetHighlight(false);
  Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(token->IsLocked());
  EXPECT_EQ(token->CurrentState(), JuicyState::Selected);
  EXPECT_EQ(ColorAt(token, u"FaceGroup/MainFace"), face);
  EXPECT_EQ(token->DisplayedText(), u"b");
  // The same tap counts once the lock is off, which proves the listener was attached all along and
  // the earlier zero came from the lock.
  token->SetLocked(false);
  token->Tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(TokenWidgetTest, LooksArePaintedOnNamedPartsElseByImageOrder) {
  for (bool named : {true, false}) {
    SCOPED_TRACE(named ? "named parts" : "image order");
    TokenWidget* token = MakeToken(named);
    JuicyColors theme;
    theme.FaceColor = {1, 0, 0, 1};
    theme.StrokeColor = {0, 1, 0, 1};
    theme.ShadowColor = {0, 0, 1, 1};
    theme.TextColor = {1, 1, 0, 1};
    // The theme's yellow TextColor must not reach the caption when the second argument is false,
    // so the caption's colour is kept from before the call.
    const engine::Color text = token->gameObject()->GetComponentInChildren<engine::Text>()->color;
    token->ApplyTokenTheme_zandor_20260618(theme, false);
    if (named) {
      EXPECT_EQ(ColorAt(token, u"FaceGroup/MainFace"), theme.FaceColor);
      EXPECT_EQ(ColorAt(token, u"FaceGroup"), theme.StrokeColor);
      EXPECT_EQ(ColorAt(token, u"Shadow"), theme.ShadowColor);
    } else {
      // Without named parts the first image takes the face colour and the second the stroke
      // colour.
      EXPECT_EQ(ColorAt(token, u"Back"), theme.FaceColor);
      EXPECT_EQ(ColorAt(token, u"Front"), theme.StrokeColor);
    }
    EXPECT_EQ(token->gameObject()->GetComponentInChildren<engine::Text>()->color, text);
  }
}

}  // namespace
}  // namespace zuvo::pinyin
