#pragma once
// The poem-line puzzle ("06飞花令"): up to two poem lines holding the current character are laid
// out as rows of tiles; every tile of the character becomes a loose card that leaves an open
// frame behind, the cards jump into a gathering area, and the child drags each back into a frame
// of the same name (character plus its reading, "天{tiān}"). When every frame is filled each line
// is read with its clips while a highlight walks along its tiles, and the link reports 24.
//
// Names carry the state: a tile and its slot are named by their character and its reading run; a
// placed card is "-"; a row is "OPEN.TITLE.LINE" (open frames, poem title, line index in it).
//
// Lifecycle: Awake registers with the controller, builds the rows and starts the gathering.
// Cards and frames are held as Refs and tested; every task runs on this component (the
// controller's Uninstall stops them and destroys the link). Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace zuvo {

class FlowLineGameFeiHuaLingMono : public engine::Component {
 public:
  // The cards' tint and the reach of a drop (world units, x and y only, inclusive).
  static constexpr std::u16string_view kCardColor = u"FFC5E7";
  static constexpr float kReach = 1.4f;
  // A line whose clips are missing is walked silently at this pace (seconds a slot).
  static constexpr float kSilentStep = 0.4f;

  // ---- Authored ----
  engine::Ref<engine::GameObject> grid;
  engine::Ref<engine::GameObject> linePrefab;
  engine::Ref<engine::GameObject> wordPrefab;
  engine::Ref<engine::GameObject> hlFrame;
  engine::Ref<engine::GameObject> highlightFrame;
  engine::Ref<engine::GameObject> toDragArea;
  engine::Ref<engine::AudioSource> audioSourceForWind;

  // ---- Run-time state ----
  std::vector<engine::Ref<engine::Rigidbody2D>> allWords;
  std::vector<engine::Ref<engine::GameObject>> _allFrames;
  engine::Ref<engine::GameObject> choosedCard;
  std::vector<engine::Ref<engine::GameObject>> _matchFrames;
  engine::Vec3 _pos;
  engine::Ref<engine::AudioSource> _audio;
  std::vector<std::u16string> _lines;

  static void Describe(engine::FieldList<FlowLineGameFeiHuaLingMono>& f);
  // The component types of the puzzle (this one, the card, the slot).
  static void Register();

  // The name a tile takes from the marks after its character: the character and only the
  // reading run ("{…}" or "<…>") of `run`; the character alone when the run holds none.
  static std::u16string TileName(char16_t character, std::u16string_view run);
  static bool IsChinese(char16_t c) { return c >= 0x4E00 && c <= 0x9FA5; }

  // Builds the rows of `word` from poem lines and their references as GetPoetryLineByWord gives
  // them ("@"-closed lines; "TITLE=LINE" entries joined by "@").
  void BuildRows(std::u16string_view word, std::u16string_view lines, std::u16string_view refs);
  void OnPick();
  void OnDrag();
  void OnDrop();
  // Brings every loose card but the held one back into the camera's view (viewport 0.1..0.9).
  void AdjustCardsInCameraView();
  // A card's first update: its body joins the loose cards.
  void AddCard(engine::Rigidbody2D* body);

  engine::Task Explosion();
  engine::Task PlayPoetryAudioOneByOne();

  // True when the object's collider (or, without one, its position) lies wholly outside the main
  // camera's view.
  static bool OutsideCameraView(const engine::GameObject* g);

 protected:
  void Awake() override;

 private:
  void JumpBack(engine::GameObject* card);
  void Place(engine::GameObject* card, engine::GameObject* frame);
  engine::Task ReadClips(std::vector<std::shared_ptr<engine::AudioClip>> clips);
};

}  // namespace zuvo
