/*
 * Runs a road brick from placement to its single hit. Awake picks the kind and ties the brick to
 * the scene's signals, which hide it while a link plays and show it again if the jump button is
 * on. A character's contact arrives through Player's hook at CharacterContact, which pushes the
 * character down and calls TopHit. TopHit detaches the glow, does what the kind calls for (pieces,
 * arrows or the link's worm) and destroys the brick, so work that needs the brick comes before
 * that last call.
 */
#include "study/Block.h"

#include <charconv>
#include <string>

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/ObjectPool.h"
#include "study/Player.h"
#include "study/RoadSubscribe.h"

namespace zuvo {

namespace {

constexpr int kBrickSoundGroup = 12;
constexpr int kBrickBreakSound = 8;
constexpr int kBrickArrowSound = 9;

// A whole number, or 0 for anything else (blanks around it allowed).
int BrickNumberOr0(std::u16string_view part) {
  // Reads the whole part or nothing: " 7 " gives 7, while "3.5", "3a" and a number too large for
  // int give 0.
  std::string text = engine::ToUtf8(part);
  size_t a = text.find_first_not_of(" \t");
  size_t b = text.find_last_not_of(" \t");
  if (a == std::string::npos) return 0;
  text = text.substr(a, b - a + 1);
  int v = 0;
  const char* first = text.data();
  // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over.
  if (!text.empty() && text[0] == '+') ++first;
  auto [end, err] = std::from_chars(first, text.data() + text.size(), v);
  if (err != std::errc() || end != text.data() + text.size()) return 0;
  return v;
}

bool BrickJumpButtonOn() {
  return HPrefs::Me().ShowBtnJump();
}

}  // namespace

void Block::Describe(engine::FieldList<Block>& f) {
  f.Field("DestroyEffect", &Block::DestroyEffect)
      .Field("randomCountPrint", &Block::randomCountPrint)
      .Field("roadSurfaceY", &Block::roadSurfaceY);
}

void Block::Register() {
  engine::ComponentType::Register<Block>("Block");
  engine::Methods::Register<Block>("ShuffleArrowCount", &Block::ShuffleArrowCount);
  engine::Methods::Register<Block>("Hide", &Block::Hide);
  engine::Methods::Register<Block>("Show", &Block::Show);
  engine::Methods::Register<Block>("ShowOrHide", &Block::ShowOrHide);
}

engine::Vec2 Block::VelocityFromName(std::u16string_view name) {
  // The brick's name carries the arrows' velocity: "3,-2" gives (3, -2), "5" gives (5, 0), and a
  // name without numbers gives (0, 0). Anything after a second comma is ignored.
  const size_t comma = name.find(u',');
  const std::u16string_view vx = name.substr(0, comma);
  std::u16string_view vy;
  if (comma != std::u16string_view::npos) {
    vy = name.substr(comma + 1);
    vy = vy.substr(0, vy.find(u','));
  }
  return {static_cast<float>(BrickNumberOr0(vx)), static_cast<float>(BrickNumberOr0(vy))};
}

engine::TextMesh* Block::CountText() const {
  engine::GameObject* g = randomCountPrint.Get();
  return g ? g->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
}

void Block::CharacterContact(engine::Collider2D& brick) {
  engine::GameObject* g = brick.gameObject();
  Block* block = g ? g->GetComponent<Block>() : nullptr;
  if (!block) return;
  Player* character = Player::Current();
  if (!character) {
    if (engine::GameObject* tagged = engine::GameObject::FindWithTag(u"Player"))
      character = tagged->GetComponent<Player>();
  }
  if (!character) return;
  // Taken off the present speed, not set: 8 becomes 3, and -1 becomes -6.
  character->velocity.y -= 5;
  if (engine::GameObject* group = g->Parent())
    group->SetName(group->Name() + std::u16string(kHitMark));
  block->TopHit(*character);
}

void Block::Awake() {
  // The character's brick contact is this type's: it is wired with the first brick.
  Player::hooks().BrickContact = &Block::CharacterContact;
  if (randomCountPrint.Get()) {
    _blockType = BlockType::Question;
    ShuffleArrowCount();
  } else {
    _blockType = BlockType::Regular;
  }
  // The name outranks the count display: a brick with both is a link brick and releases no arrows.
  if (gameObject()->Name() == kLinkName) _blockType = BlockType::Link;
  // Subscribed before it may deactivate itself, so that the jump button brings it back.
  Subscribe();
  if (!BrickJumpButtonOn()) gameObject()->SetActive(false);
}

void Block::OnDestroy() {
  _links.DisconnectAll();
}

void Block::Subscribe() {
  // A second call would connect the signals again, and their handlers would then run twice.
  if (!_links.Empty()) return;
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  if (!scene) return;
  engine::Ref<Block> self(this);
  _links += SubscribeRoad(scene->StartLink, self, [self] {
    if (self) self->Hide();
  });
  _links += SubscribeRoad(scene->EndLink, self, [self] {
    if (self) self->Show();
  });
  _links += scene->OnClickJumpToggle.Connect(engine::Ref<engine::Object>(self), [self](bool on) {
    if (self) self->ShowOrHide(on);
  });
  // Placed while a link plays (a resumed lesson starts one before the road is laid).
  if (scene->LinkStarted()) Hide();
}

void Block::ShuffleArrowCount() {
  if (!randomCountPrint.Get() || _randomArray.empty()) return;
  // Relies on Range leaving out its upper bound, as size() is no valid index. The number printed
  // is the one ReleaseArrows uses.
  _randomCount = _randomArray[engine::Random::Range(0, static_cast<int>(_randomArray.size()))];
  if (engine::TextMesh* t = CountText())
    t->SetText(u"箭x" + engine::ToUtf16(std::to_string(_randomCount)));
}

void Block::Hide() {
  // A brick already hit may still get signals until its destruction takes effect; its active state
  // is then left alone.
  if (!gameObject()->IsDestroyPending()) gameObject()->SetActive(false);
}

void Block::Show() {
  // Unlike ShowOrHide, it asks for the jump-button setting, so the end of a link does not bring
  // bricks back while the button is off.
  if (!gameObject()->IsDestroyPending() && BrickJumpButtonOn()) gameObject()->SetActive(true);
}

void Block::ShowOrHide(bool on) {
  if (!gameObject()->IsDestroyPending()) gameObject()->SetActive(on);
}

void Block::BreakIntoPieces() {
  engine::GameObject* pieces = DestroyEffect.Get();
  if (!pieces) {
    engine::Log::Warning(u"[Block] " + gameObject()->Name() + u": no pieces template");
    return;
  }
  // The template waits inactive beside the bricks; its copy flies.
  if (engine::GameObject* copy =
          engine::Instantiate(pieces, gameObject()->Position(), gameObject()->Parent()))
    copy->SetActive(true);
}

void Block::ReleaseArrows(engine::Vec3 at) {
  if (_randomCount <= 0) return;
  ObjectPool* pool = ObjectPool::Instance().Get();
  if (!pool) {
    engine::Log::Warning("[Block] no effect pool: " + std::to_string(_randomCount) +
                         " arrows not released");
    return;
  }
  const engine::Vec2 v = VelocityFromName(gameObject()->Name());
  for (int i = 0; i < _randomCount; ++i) {
    engine::GameObject* arrow = pool->PullFromPool(kArrowTag, {at.x, at.y + 1, 100});
    if (!arrow) return;
    // Pulling activates the arrow, and an ArrowFly on it then sets its own launch velocity; this
    // must come later to replace it.
    if (auto* body = arrow->GetComponent<engine::Rigidbody2D>()) body->SetVelocity(v);
  }
}

void Block::TopHit(Player& character) {
  if (_isHit) return;
  // Set before anything else, so that a further contact before the brick is gone cannot release
  // arrows or start a second worm.
  _isHit = true;
  engine::GameObject* self = gameObject();
  const engine::Vec3 at = self->Position();

  if (engine::GameObject* glow = self->Find(kGlowName)) {
    // Moved out of the brick, or it would be destroyed with it before the pulse ends.
    glow->SetParent(nullptr, true);
    glow->SetPosition({character.gameObject()->Position().x + 0.8f, roadSurfaceY, 0});
    if (auto* sr = glow->GetComponent<engine::SpriteRenderer>()) {
      // Alpha goes to 0.8 and then to 0, in 0.2 s each, so the glow is destroyed after 0.4 s.
      engine::Ref<engine::SpriteRenderer> held(sr);
      auto get = [](engine::SpriteRenderer& r) { return r.color; };
      auto set = [](engine::SpriteRenderer& r, engine::Color c) { r.color = c; };
      engine::Ref<engine::GameObject> lit(glow);
      // The glow has left the brick: it goes once it has pulsed.
      engine::Sequence::Create()
          .Append(engine::TweenFade(held, get, set, 0.8f, 0.2f).SetEase(engine::Ease::OutBack))
          .Append(engine::TweenFade(held, get, set, 0.f, 0.2f).SetEase(engine::Ease::OutBack))
          .SetLink(lit)
          .OnComplete([lit] {
            if (lit) engine::Destroy(lit.Get());
          });
    } else {
      engine::Destroy(glow);
    }
  }

  HZuvo& zuvo = HZuvo::Me();
  switch (_blockType) {
    case BlockType::Link:
      zuvo.PlayAudioBySO(kBrickSoundGroup, kBrickBreakSound, nullptr, 1);
      // A brick at (10, 3) places the worm at (12, 4).
      FlowLineGeneral::Instance().LoadGameWorm({at.x + 2, at.y + 1, 0});
      break;
    case BlockType::Question: {
      BreakIntoPieces();
      zuvo.PlayAudioBySO(kBrickSoundGroup, kBrickArrowSound, nullptr, 1);
      ReleaseArrows(at);
      SetEnabled(false);
      break;
    }
    case BlockType::Regular:
      BreakIntoPieces();
      zuvo.PlayAudioBySO(kBrickSoundGroup, kBrickBreakSound, nullptr, 1);
      break;
  }
  engine::Destroy(self);
}

}  // namespace zuvo
