/*
 * Walks a new user through consent before the splash scene loads, as one coroutine that waits on
 * objects rather than on callbacks. Sequence holds the box and then the booklet by Ref, and takes
 * the disappearance of each object as the signal to go on. The stored first-install flag decides
 * whether those steps run at all.
 */
#include "home/OnlyAskUserAgreeMono.h"

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/ui/Methods.h"

namespace zuvo {

void OnlyAskUserAgreeMono::Describe(engine::FieldList<OnlyAskUserAgreeMono>& f) {
  f.Field("agreementBox", &OnlyAskUserAgreeMono::agreementBox);
}

void OnlyAskUserAgreeMono::Register() {
  engine::ComponentType::Register<OnlyAskUserAgreeMono>("OnlyAskUserAgreeMono");
  // Registered under a string, so renaming the C++ method leaves the registered name as it is.
  engine::Methods::Register<OnlyAskUserAgreeMono>("OnClickAgreement",
                                                  &OnlyAskUserAgreeMono::OnClickAgreement);
  engine::Methods::Register<OnlyAskUserAgreeMono>("OnClickPrivacy",
                                                  &OnlyAskUserAgreeMono::OnClickPrivacy);
}

void OnlyAskUserAgreeMono::OnClickAgreement() {
  HZuvo::Me().CreateBox_UserAgreement();
}

void OnlyAskUserAgreeMono::OnClickPrivacy() {
  HZuvo::Me().CreateBox_UserPrivacy();
}

void OnlyAskUserAgreeMono::OnEnable() {
  // A second enable must not ask again or load the next scene twice.
  if (_started) return;
  _started = true;
  StartCoroutine(Sequence(), "OnlyAskUserAgreeMono.Sequence");
}

engine::Task OnlyAskUserAgreeMono::Sequence() {
  engine::Log::Info("加载00Agree");
  HZuvo::Me().Dashboard();
  HPrefs& prefs = HPrefs::Me();
  if (!prefs.IsFirstInstall()) {
    engine::Log::Info("加载00load");
    HZuvo::Me().LoadScene_00Load();
    co_return;
  }
  // The booklet opens on the tap that accepts: its pictures are decoded while the box is read.
  std::shared_ptr<void> bookletAhead = engine::PicturesAhead::DecodeInBackground(
      engine::Engine::Current().Assets().Root(),
      {engine::ToUtf8(std::u16string(HZuvo::kSharedFolder) + u"预制体-家长必读-引导页")});
  engine::Ref<DialogueBox> box = agreementBox;
  if (DialogueBox* b = box.Get()) {
    b->gameObject()->SetActive(true);
    b->OnClickLeft(
        [] {
          engine::Log::Info("[OnlyAskUserAgreeMono] 用户拒绝了隐私协议，结束运行");
          engine::Engine::Current().Quit();
        },
        true);
    engine::Log::Info("第一次安装");
    // Refers to the box's object, not the component: the wait ends when that object is destroyed,
    // so hiding it is not enough.
    engine::Ref<engine::GameObject> boxObject(b->gameObject());
    auto boxClosed = [boxObject] { return !boxObject; };
    co_await engine::Until(boxClosed);
  } else {
    // Without the box there is nothing to accept: the consent cannot be given, so ask next time.
    engine::Log::Error("[OnlyAskUserAgreeMono] 场景里没有同意框，无法征求同意");
    co_return;
  }
  engine::Log::Info("用户同意了隐私协议");
  prefs.SetIsFirstInstall(false);
  // Has to follow the setter, or the old flag would reach the disk.
  prefs.Flush(HPrefs::FlushPoint::ConsentAccepted);
  engine::Ref<engine::GameObject> booklet(HZuvo::Me().CreateParentsNotes());
  // The handle is kept until the booklet has been created, so the pictures decoded ahead are still
  // there for it; then it is let go.
  bookletAhead.reset();
  engine::Log::Info("用户查看了课表");
  auto bookletClosed = [booklet] { return !booklet; };
  // With no booklet created there is nothing to wait for, and the first-install hook still runs.
  if (booklet) co_await engine::Until(bookletClosed);
  if (HZuvo::seams().DoWhenFirstInstall)
    HZuvo::seams().DoWhenFirstInstall();
  else
    engine::Log::Info("[OnlyAskUserAgreeMono] 首次安装的钩子未接入");
  engine::Log::Info("加载00load");
  HZuvo::Me().LoadScene_00Load();
}

}  // namespace zuvo
