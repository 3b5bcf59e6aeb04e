#pragma once
// The child's character on the study road: walking (by itself, or pushed by the road buttons),
// jumping with a charged jump, contacts with the ground, bricks and enemies, reactions to right
// and wrong answers, the arrow kind and the stick's reach, and the rank title under its feet.
// Its sibling Controller2D moves it late in every frame by velocity × frame time; the dress is
// MakeupBoyAndGirl's and the pet's animation (CharacterAnimation) follows its jumps and attacks.
//
// Lifecycle: Awake fetches its siblings and reads the arrow kind; Start computes the jump values,
// shows the current rank title and subscribes to the scene component's StartLink / EndLink (the
// handlers are tied to its life and removed in OnDestroy). Every tween it starts is linked to
// its object; references to other objects are Refs. Main thread only.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/Hook.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class GameObject;
class Rigidbody2D;
class SortingGroup;
class TextMesh;
}  // namespace engine

namespace zuvo {

class CharacterAnimation;
class Controller2D;
class FlowLineStudySceneMono;

class Player : public engine::Component, public engine::MouseHandler {
 public:
  enum class ArrowType { jin = 0, mu = 1, shui = 2, huo = 3, tu = 4 };

  static constexpr float MOVE_SPEED = 7.0f;
  static constexpr float PLAYER_CLICK_MOVE = 8.0f;
  static constexpr float TIME_ON_PRESS = 0.1f;
  static constexpr float TIME_FROM_WALK_TO_RUN = 0.15f;
  static constexpr float Time_ON_PRESS_BUTTON = 0.03f;
  // Extra downward speed at the top of a jump.
  static constexpr float kApexFallBoost = 8.0f;
  // The preference holding the arrow kind.
  static constexpr std::u16string_view kArrowTypePref = u"箭矢类型";
  // The sorting layers of the character: during a link, and on the road between links.
  static constexpr std::u16string_view kLayerInLink = u"Default";
  static constexpr std::u16string_view kLayerOnRoad = u"古变今";

  // ---- Authored fields ----
  float moveSpeed = MOVE_SPEED;
  float accelerationTimeGrounded = 0.1f;
  float accelerationTimeAirborne = 0.2f;
  float maxJumpHeight = 3;
  float minJumpHeight = 1;
  float timeToJumpApex = 0.4f;
  float xMove = 0.2f;
  float xPosAttackPointMax = 2.4f;
  // The foot tip: a text mesh with a sliced sprite background child.
  engine::Ref<engine::GameObject> showingLevel;
  engine::Ref<engine::GameObject> shiningCircle;
  engine::Ref<engine::GameObject> textAnimPlayer;
  engine::Ref<engine::GameObject> arrowTypeText;
  engine::Ref<engine::GameObject> jumpNumberText;
  engine::Ref<engine::GameObject> transAttackPoint;
  engine::Ref<engine::GameObject> rangeEffect;
  engine::Ref<CharacterAnimation> petAnimation;
  // An enemy set with the scene whose close range holds the character (its object).
  engine::Ref<engine::GameObject> _enemy;

  // ---- Run-time state ----
  float gravity = 0;
  float maxJumpVelocity = 0;
  float minJumpVelocity = 0;
  float _jumpVelocityDefaultValue = 0;
  engine::Vec3 velocity;
  float velocityXSmoothing = 0;
  engine::Vec2 input;
  float _animSpeed = 0;
  bool _isJumping = false;
  bool _isTouchEnemy = false;
  bool _shouldStopImmediately = false;
  bool _isFirstPress = true;
  bool _isPushLong = true;
  bool _isCanVibrate = true;
  bool _isStabbing = false;
  bool _isInTween = false;
  float _previousYVelocity = 0;
  float _pushTime = TIME_ON_PRESS;
  float _fullChangeTime = TIME_FROM_WALK_TO_RUN;
  float _pushButtonTimer = 0;
  float _pushArrowTimer = 0;
  float _jumpNumber = 0.8f;
  ArrowType arrowType = ArrowType::mu;

  // Work the road's later pieces fill in; empty, each logs its name once (a query answers its
  // default).
  struct Hooks {
    // A head hit on a brick (the brick's collider).
    engine::Hook<void(engine::Collider2D& brick)> BrickContact{"Player.BrickContact"};
    // The enemy's side of the hit flash: its mark and its damage.
    engine::Hook<void(engine::GameObject* enemy)> ShowShiningCircle{"Player.ShowShiningCircle"};
    // The bow's shot.
    engine::Hook<void()> Shoot{"Player.Shoot"};
    // The close range of an enemy within which the character stands still.
    engine::Hook<float(engine::GameObject* enemy)> EnemyMinRange{"Player.EnemyMinRange"};
    // Whether the road HUD holds the stick (else the bow).
    engine::Hook<bool()> IsHoldingStick{"Player.IsHoldingStick"};
    // The rank title the foot tip shows when the character starts.
    engine::Hook<std::u16string()> CurrentLevelTitle{"Player.CurrentLevelTitle"};
    // The pet's holder moved with the character (the pet then walks).
    engine::Hook<void()> MarkPetMoved{"Player.MarkPetMoved"};
  };
  // The hooks of the current engine.
  static Hooks& hooks();

  static void Describe(engine::FieldList<Player>& f);
  static void Register();
  // The character of the running study scene (the scene component's `player`), or null.
  static Player* Current();

  // ---- Reactions ----
  void OnHappy();
  void OnSad();
  void OnBoring();

  // ---- Walking ----
  // Only while standing: false starts the automatic walk, true stops it (the child steers).
  void ToggleAutoMode(bool isShowBtnMove);
  void AutoControlLogic();
  void ManualControlLogic();
  void AutoMove();
  void StopMove();
  void ForceStopMove();
  void MoveClick();
  void MoveOnDoubleClick();
  // One frame of the move button held.
  void MoveRight();
  void MoveSlide();
  bool IsMoving() const { return _animSpeed != 0; }

  // ---- Jumping ----
  void Jump();
  void SetJump() { _isJumping = true; }
  void JumpOff();
  void AddForce(float x, float y);
  bool IsJumping() const { return _isJumping; }
  void JumpPlayHouKongFan();
  void JumpPlayHouKongFanTwice();
  void JumpReady();
  void JumpPush();
  void JumpEndPush();
  void MaxJumpAdd();
  void MaxJumpReset();

  // ---- Sounds ----
  void PlayAudioInScript_12(int number, bool needSetVolume, float volume);
  void StopAudioInScript_12();
  void PlayAttackSound(int group, int index);
  void PlayerTouchVoice(int number);

  // ---- Attacks ----
  void PlayAttack();
  void PlayPunch();
  void PlayDouZi();
  void PlayPunchLoop();
  void StopPunchLoop();
  void ResetAnimation();
  void Shoot();
  void PushCheckButtonDown();
  void PushCheckButtonUp();
  void ResetTriggers();
  void ReSetPlayerBowLoadAndStabReady();
  bool PlayerIsPlaying(std::string_view clipName) const;
  void AttackPointMove();
  void PlayVibrateHere();
  void ShowShiningCircle(engine::GameObject* enemy);

  // ---- Arrow kind ----
  void ArrowTypeChangeWhenPush();
  void ArrowTypeChangeWhenClick();
  void ArrowTypeChangeWhenShout();
  // "金", "木", "水", "火", "土"; any other value "木".
  static std::u16string ArrowTypeStringText(ArrowType kind);
  static ArrowType GetTypeByString(std::u16string_view text);

  // ---- Foot tip and layer ----
  // The rank title under the feet; its background is 1.6 wide per character.
  void ShowLevel(std::u16string_view title);
  void HideFootTipAndChangeLayer();
  void ShowFootTipAndRecoverLayer();

  // ---- Taps ----
  // The floating text (or the stick's swing).
  void OnClick();
  // A tap on the character: the road's tip, then the other dress.
  void OnTap();
  void OnMouseUpAsButton() override { OnTap(); }

  // ---- Contacts (the trigger's messages; tests call them directly) ----
  void OnGroundEnter();
  void OnEnemyStay(engine::Collider2D& enemy);
  void OnEnemyExit();

  // The per-frame and late work (Update / LateUpdate; tests step them through the engine).
  void Tick(float dt);
  void LateTick(float dt);

  engine::Animator* Animator() const;
  bool LastMoveBelow() const;
  // The foot tip's text, or empty.
  std::u16string FootTipText() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void ComputeJumpValues();
  void NextArrowKind();
  void PlayArrowClip();
  void FadeText(engine::GameObject* text, float alpha, float seconds);
  void SetLayer(std::u16string_view layer);
  void Subscribe(FlowLineStudySceneMono* scene);

  engine::Ref<Controller2D> _controller;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::AudioSource> _audio;
  engine::Ref<engine::Rigidbody2D> _body;
  engine::Tween deltaMoveX;
  engine::Tween _tweenMaxJumpVelocity;
  engine::Tween _tweenJumpNumber;
  engine::Tween moveAttackPoint;
  engine::Vec3 _textStartPos;
  engine::Ref<FlowLineStudySceneMono> _scene;
  int _startLinkId = 0;
  int _endLinkId = 0;
  bool _lastBelow = false;
  bool _subscribed = false;
};

}  // namespace zuvo
