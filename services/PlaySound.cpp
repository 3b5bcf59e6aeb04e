/*
 * Turns a "group-item" name into two numbers and hands them to the facade, which plays the sound
 * for this object. Parse splits at the first dash and Whole accepts each half if it is made of
 * digits alone.
 */
#include "services/PlaySound.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace zuvo {

namespace {
bool Whole(std::u16string_view s, int& out) {
  // Six digits keep v at 999999 or below, so the int cannot overflow. Refusing an empty half makes
  // "2-" and "-4" fail.
  if (s.empty() || s.size() > 6) return false;
  int v = 0;
  for (char16_t c : s) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  out = v;
  return true;
}
}  // namespace

bool PlaySound::Parse(std::u16string_view name, int& group, int& item) {
  size_t dash = name.find(u'-');
  if (dash == std::u16string_view::npos) return false;
  // "2-4-1" fails because the second half is "4-1". group may already be written when false is
  // returned, so callers must ignore both outputs then.
  return Whole(name.substr(0, dash), group) && Whole(name.substr(dash + 1), item);
}

void PlaySound::Play(std::u16string_view soundName) {
  int group = 0, item = 0;
  if (!Parse(soundName, group, item)) {
    engine::Log::Error("[PlaySound] \"" + engine::ToUtf8(soundName) +
                       "\" is not a sound group and item joined by \"-\"");
    return;
  }
  HZuvo::Me().PlayAudioBySO(group, item, gameObject(), 1);
}

}  // namespace zuvo
