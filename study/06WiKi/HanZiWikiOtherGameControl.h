#pragma once
// The wiki side-game box: the container of the side games ("小百科-中国历史", "小百科-世界地理",
// "小百科-中国地理": children named with exactly one "-") and its child "TBox", a box in the
// top-right corner whose tap switches to the next game: 中国历史 → 世界地理 → 中国地理 → 中国历史.
//
// Set-up (first update): the game from the current character (爱 0, 永 1, 咏 2, others 0), the
// box placed at screen (14/15 width, 0.9 height), its halo "Aperture" turning clockwise (one turn
// per 3.5 s), the game containers registered, the switch run. The switch shows the containers
// whose names hold the game's name (a map's region colliders on) and hides the others (off);
// 0.2 s later the label "百科知识标签" names the game, the box takes its resting picture and its
// collider is on again. The tap is a point query on the 2-D physics world (Physics2D::
// OverlapPointAll at the touch's world point) for a collider named "TBox".
//
// Lifetime: the containers are held weakly; one destroyed (a map's close button, the end of its
// hit game, the history view's close) leaves the cycle, and with no game left the box hides.
// The switch is a task of this component. Main thread only.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zuvo {

class HanZiWikiOtherGameControl : public engine::Component {
 public:
  static constexpr std::array<std::u16string_view, 3> AllWiKiGameName = {u"中国历史", u"世界地理",
                                                                         u"中国地理"};
  std::vector<std::u16string> _wikiGames;
  int _gameIndex = 0;
  // 0: the box at rest, 1: the box just tapped (set in the template).
  std::vector<std::shared_ptr<engine::Sprite>> TBoxSprites;
  engine::Ref<engine::GameObject> TBox;
  // The game containers with their local scale (kept, not read).
  std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Vec2>> _showWikiGame;

  static void Describe(engine::FieldList<HanZiWikiOtherGameControl>& f);
  static void Register();

  // The first game for a current character.
  static int GameIndexFor(std::u16string_view word);
  // The game shown ("" when none is left).
  std::u16string CurrentGame() const;
  // The box tap: when `world` lies on the enabled collider "TBox", the next game. True when taken.
  bool TapAt(engine::Vec2 world);
  // Shows game `index` of `_wikiGames` and hides the others (a task of this component).
  void ChangeGame(int index);
  bool SetUp() const { return _setUp; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Task GameSwitch(int index);
  // Drops games whose containers are all gone; hides the box when none is left.
  void DropGoneGames();
  void SetBoxPicture(int which);
  void SetBoxCollider(bool on);

  bool _setUp = false;
  engine::TaskHandle _switch;
};

}  // namespace zuvo
