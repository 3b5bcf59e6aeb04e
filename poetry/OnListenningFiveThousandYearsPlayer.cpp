#include "poetry/OnListenningFiveThousandYearsPlayer.h"

#include "core/HZuvo.h"
#include "data/Level.h"

namespace zuvo {

void OnListenningFiveThousandYearsPlayer::Register() {
  engine::ComponentType::Register<OnListenningFiveThousandYearsPlayer>(
      "OnListenningFiveThousandYearsPlayer");
}

std::vector<PlaygroundListeningPlaylist::Entry> OnListenningFiveThousandYearsPlayer::Entries()
    const {
  std::vector<Entry> out;
  for (const char16_t* who : {u"汉", u"唐", u"骆宾王", u"白居易", u"汉乐府"})
    out.push_back({who, u"音频/朝代和作者/" + std::u16string(who)});
  return out;
}

}  // namespace zuvo
