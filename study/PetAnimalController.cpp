/*
 * Keeps one pet as a child of the holder object: builds it from a template by name, swaps it,
 * hides it during links and makes it walk when the holder moves. The latest holder to wake is kept
 * per engine, and the player reaches it through the MarkPetMoved hook, which sets a flag that the
 * next Update reads. Whenever a pet is made, the player's pet reference and the pet's click
 * listener are set again, since both belong to that one pet object.
 */
#include "study/PetAnimalController.h"

#include <memory>

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ui/Methods.h"
#include "study/AnimalAnimation.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Player.h"
#include "study/RoadSubscribe.h"

namespace zuvo {

namespace {
struct RoadPetHolder {
  engine::Ref<PetAnimalController> current;
};
}  // namespace

PetAnimalController* PetAnimalController::Road() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  return engine::Engine::Current().Local<RoadPetHolder>().current.Get();
}

void PetAnimalController::Awake() {
  engine::Engine::Current().Local<RoadPetHolder>().current.Reset(this);
  // Subscribed at once: the scene component's first run may start a link before this starts.
  Subscribe();
  // The character's pushes mark the holder as moved.
  Player::hooks().MarkPetMoved = [] {
    if (PetAnimalController* road = Road()) road->ResetChanged();
  };
}

// Runs once for each new pet: the listener is added to that pet's own onClick, so a second call
// for the same pet would open the board twice per tap.
void PetAnimalController::TellCharacter() const {
  AnimalAnimation* pet = Pet();
  if (Player* player = Player::Current()) player->petAnimation.Reset(pet);
  // A tap on the pet opens the pet board through the study scene component ("OnClickPet").
  if (pet)
    pet->onClick.AddListener([] {
      FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
      if (scene && engine::Methods::Has(scene, "OnClickPet"))
        engine::Methods::Invoke(scene, "OnClickPet", {});
      else
        engine::Log::Warning("[PetAnimalController] pet tapped: no study screen to open the board");
    });
}

void PetAnimalController::Register() {
  using P = PetAnimalController;
  engine::ComponentType::Register<P>("PetAnimalController");
  engine::Methods::Register<P>("SetPetName", &P::SetPetNameText);
  engine::Methods::Register<P>("ResetChanged", &P::ResetChanged);
  engine::Methods::Register<P>("Hide", &P::Hide);
  engine::Methods::Register<P>("Show", &P::Show);
}

std::u16string PetAnimalController::PetPath(std::u16string_view name) {
  return std::u16string(kPetFolder) + std::u16string(name);
}

const engine::GameObject* PetAnimalController::FindPetTemplate(std::u16string_view name) {
  if (name.empty()) return nullptr;
  auto t = HZuvo::Me().MyLoad<engine::Template>(PetPath(name), UserType::CurrentScene);
  return t ? t->Root() : nullptr;
}

void PetAnimalController::SetPetName(std::u16string_view name) {
  _currentPetName.assign(name);
  HPrefs::Me().SetPetNameFromScoreExchange(name);
}

void PetAnimalController::Hide() {
  gameObject()->SetActive(false);
}
void PetAnimalController::Show() {
  gameObject()->SetActive(true);
}

engine::GameObject* PetAnimalController::PetObject() const {
  const auto& children = gameObject()->Children();
  return children.empty() ? nullptr : children.front().get();
}

AnimalAnimation* PetAnimalController::Pet() const {
  return gameObject()->GetComponentInChildren<AnimalAnimation>(true);
}

engine::GameObject* PetAnimalController::ReplacePet(const engine::GameObject* original,
                                                    std::u16string_view name) {
  if (!original) {
    engine::Log::Warning("[PetAnimalController] 没有宠物模板: " + engine::ToUtf8(name) +
                         ", the pet is kept");
    return nullptr;
  }
  // Destroyed at once, before the copy is made, because PetObject takes the first child and Pet
  // searches the children: an old pet still there could be found in place of the new one.
  if (engine::GameObject* old = PetObject()) engine::DestroyImmediate(old);
  engine::GameObject* pet = engine::Instantiate(original, gameObject());
  SetPetName(name);
  TellCharacter();
  return pet;
}

void PetAnimalController::CreateStoredPet() {
  _currentPetName = HPrefs::Me().PetNameFromScoreExchange();
  const engine::GameObject* original = FindPetTemplate(_currentPetName);
  if (!original) {
    // A stored name with no template (the stored default "duck"): the fallback, stored. Without
    // the fallback either the holder stays empty and the stored name is left as it was.
    original = FindPetTemplate(kFallbackPet);
    if (!original) {
      engine::Log::Warning("[PetAnimalController] 没有宠物模板 \"" +
                           engine::ToUtf8(_currentPetName) + "\" nor \"Duck\": no pet");
      return;
    }
    SetPetName(kFallbackPet);
  }
  engine::Instantiate(original, gameObject());
  TellCharacter();
  // The holder's box is switched on only once a pet exists for its taps to reach.
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
}

void PetAnimalController::Subscribe() {
  // A non-empty _links is the once-only mark. With no scene component yet it stays empty, which
  // lets the call in Start try again.
  if (!_links.Empty()) return;
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  if (!scene) return;
  engine::Ref<PetAnimalController> self(this);
  _links += SubscribeRoad(scene->StartLink, self, [self] {
    if (self) self->Hide();
  });
  _links += SubscribeRoad(scene->EndLink, self, [self] {
    if (self) self->Show();
  });
  // A link already running has sent its StartLink, so the holder hides here by hand.
  if (scene->LinkStarted()) Hide();
}

void PetAnimalController::OnMouseUpAsButton() {
  if (AnimalAnimation* pet = Pet()) pet->OnTap();
}

void PetAnimalController::Start() {
  Subscribe();
  CreateStoredPet();
  // Taken here so that the first Update does not read the holder's placement as a step away from
  // the zero default.
  _lastPosition = gameObject()->Position();
}

void PetAnimalController::Update() {
  const engine::Vec3 now = gameObject()->Position();
  const bool moved =
      _changed || now.x != _lastPosition.x || now.y != _lastPosition.y || now.z != _lastPosition.z;
  // Stored before the early return, so a move made while there is no pet name is not counted
  // later; _changed, in contrast, stays set until it is used.
  _lastPosition = now;
  if (_currentPetName.empty() || !moved) return;
  _changed = false;
  if (AnimalAnimation* pet = Pet()) pet->Walk();
}

void PetAnimalController::OnDestroy() {
  _links.DisconnectAll();
}

}  // namespace zuvo
