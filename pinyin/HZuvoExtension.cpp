/*
 * Wraps text in nested rich-text tags, parses colour texts, and runs button presses and delayed
 * calls over the engine's tweens and coroutines. A click wired by Zuvo_AddListener reaches
 * OnClickNormalButton, which asks ButtonAnim for a tween and either hangs the action on its
 * completion or, without one, runs the action at once. The file-local press list is the shared
 * state: it tells a press that is still running from a tween started for other reasons.
 */
#include "pinyin/HZuvoExtension.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Button.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace zuvo::pinyin {

namespace {

constexpr float kPressScale = 0.8f;
constexpr float kPressLegSeconds = 0.04f;

// Presses whose animation still runs, by the pressed object.
struct Press {
  // Weak, so an entry does not keep the pressed object's lifeline alive.
  std::weak_ptr<engine::Lifeline> object;
  engine::Tween tween;
};
std::vector<Press>& Presses() {
  static std::vector<Press> presses;
  return presses;
}

// Drops ended presses before searching, so the list does not grow with each click. Expired entries
// go too, so a new object at a reused address cannot match an old press.
bool PressRunning(const engine::GameObject* g) {
  auto& presses = Presses();
  std::erase_if(presses, [](const Press& p) { return p.object.expired() || !p.tween.IsActive(); });
  for (const auto& p : presses) {
    auto life = p.object.lock();
    if (life && life->object == g) return true;
  }
  return false;
}

}  // namespace

std::u16string HZuvoExtension::_TranslateColorName(std::u16string_view c) {
  struct Entry {
    std::u16string_view name, hex;
  };
  static constexpr Entry kNames[] = {{u"", u"FFE08D"},
                                     {u"green", u"6EE372"},
                                     {u"yellow", u"FFFF7C"},
                                     {u"bg", u"EFFB7C"},
                                     {u"red", u"FF515A"},
                                     {u"orange", u"FF4639"},
                                     {u"subtitleBold", u"FFD76D"},
                                     {u"black", u"323232"},
                                     {u"idiom", u"FAE700"},
                                     {u"idiomBold", u"FAE700"},
                                     {u"white", u"FFFFFF"}};
  // The match is exact and case-sensitive: "red" gives FF515A, while "Red" falls through and is
  // returned unchanged.
  for (const auto& e : kNames)
    if (e.name == c) return std::u16string(e.hex);
  return std::u16string(c);
}

std::u16string HZuvoExtension::Zuvo_AddColor(std::u16string_view str, std::u16string_view myColor,
                                             bool addSpace) {
  std::u16string color = _TranslateColorName(myColor);
  // The tag adds its own "#", so "#FF515A" would otherwise come out as "##FF515A".
  std::erase(color, u'#');
  std::u16string out = u"<color=#" + color + u">" + std::u16string(str) + u"</color>";
  if (addSpace) out = kNoBreakSpace + out + kNoBreakSpace;
  return out;
}

std::u16string HZuvoExtension::Zuvo_AddColor(long long value, std::u16string_view myColor,
                                             bool addSpace) {
  return Zuvo_AddColor(engine::ToUtf16(std::to_string(value)), myColor, addSpace);
}

std::u16string HZuvoExtension::Zuvo_AddFont(std::u16string_view text,
                                            std::u16string_view fontName) {
  return u"<font=\"" + std::u16string(fontName) + u"\">" + std::u16string(text) + u"</font>";
}

std::u16string HZuvoExtension::Zuvo_AddPyFont(std::u16string_view text) {
  return Zuvo_AddFont(text, u"Mulish_Pinyin_Fixed_SDF");
}

std::u16string HZuvoExtension::ShortNumber(float value) {
  char buffer[32];
  // Seven digits hide the float's rounding noise: 0.1f widens to 0.100000001..., yet prints "0.1".
  // From ten million up the form turns to an exponent, such as 1.234568e+07.
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return engine::ToUtf16(buffer);
}

std::u16string HZuvoExtension::Zuvo_SetFontSize(std::u16string_view str, float fontSize) {
  return u"<size=" + ShortNumber(fontSize) + u">" + std::u16string(str) + u"</size>";
}

std::u16string HZuvoExtension::Zuvo_AddBold(std::u16string_view str) {
  return u"<b>" + std::u16string(str) + u"</b>";
}

std::u16string HZuvoExtension::Zuvo_SpecialForBox(std::u16string_view str, float size) {
  // The colour goes innermost with its no-break spaces, so the size tag scales those spaces along
  // with the text.
  return Zuvo_AddBold(Zuvo_SetFontSize(Zuvo_AddColor(str, u"red", true), size));
}

engine::Color HZuvoExtension::Zuvo_ToColor(std::u16string_view htmlValue) {
  std::u16string s(htmlValue);
  std::erase(s, u'#');
  auto hex = [](char16_t c) -> int {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
  };
  std::vector<int> digits;
  for (char16_t c : s) {
    int d = hex(c);
    if (d < 0) return engine::Color::White();
    digits.push_back(d);
  }
  // Alpha starts at 1, so the three- and six-digit forms come out opaque.
  float ch[4] = {1, 1, 1, 1};
  if (digits.size() == 3 || digits.size() == 4) {
    // Short form: times 17 equals doubling the digit, so 8 becomes 136, which is 0x88.
    for (size_t i = 0; i < digits.size(); ++i) ch[i] = (digits[i] * 17) / 255.0f;
  } else if (digits.size() == 6 || digits.size() == 8) {
    // Two digits a channel: "B7" is 11 * 16 + 7 = 183, about 0.718.
    for (size_t i = 0; i < digits.size() / 2; ++i)
      ch[i] = (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
  } else {
    return engine::Color::White();
  }
  return {ch[0], ch[1], ch[2], ch[3]};
}

std::optional<engine::Tween> HZuvoExtension::ButtonAnim(engine::Selectable* control) {
  if (!control || !control->gameObject() || !engine::Engine::HasCurrent()) return std::nullopt;
  engine::GameObject* g = control->gameObject();
  // The target is taken from the current scale. Starting while another tween is changing it would
  // make a passing size the one the yoyo returns to.
  if (engine::TweenManager::Current().IsTweening(g)) return std::nullopt;
  engine::Tween t = engine::TweenScale(g, g->LocalScale() * kPressScale, kPressLegSeconds);
  t.SetEase(engine::Ease::InOutQuart).SetLoops(2, engine::LoopType::Yoyo);
  return t;
}

void HZuvoExtension::OnClickNormalButton(engine::Button* button, std::function<void()> action) {
  if (!button || !button->gameObject()) return;
  engine::GameObject* g = button->gameObject();
  // Must come before ButtonAnim, which also returns nothing during a running press; the second tap
  // would then run the action at once.
  if (PressRunning(g)) return;  // part of the press whose action is still to come
  std::optional<engine::Tween> tween = ButtonAnim(button);
  if (!tween) {
    if (action) action();
    return;
  }
  tween->OnComplete([action = std::move(action)] {
    if (action) action();
  });
  Presses().push_back({g->Life(), *tween});
}

int HZuvoExtension::Zuvo_AddListener(engine::Button* button, std::function<void()> call) {
  if (!button) return 0;
  engine::Ref<engine::Button> ref(button);
  // The button is looked up again at each click through the reference, and `call` is copied each
  // time, so the listener can fire repeatedly.
  return button->onClick.AddListener([ref, call] {
    if (engine::Button* b = ref.Get()) OnClickNormalButton(b, call);
  });
}

engine::TaskHandle HZuvoExtension::MyInvoke(engine::Component* me, std::function<void()> call,
                                            float delay) {
  if (!me) return {};
  return me->StartCoroutine(_MyInvoke_Imp(std::move(call), delay), "MyInvoke");
}

// `call` is taken by value because the coroutine outlives MyInvoke's arguments. A zero or negative
// delay still waits for the next frame.
engine::Task HZuvoExtension::_MyInvoke_Imp(std::function<void()> call, float delay) {
  if (delay > 0)
    co_await engine::Seconds(delay);
  else
    co_await engine::NextFrame();
  if (call) call();
}

}  // namespace zuvo::pinyin
