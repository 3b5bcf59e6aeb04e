/*
 * Spawns batches of background copies in an endless coroutine begun by Start(). Each round draws a
 * batch size, places the copies and then sleeps for a random time.
 */
#include "services/CreateBGEffect.h"

#include "core/HZuvoExtension.h"
#include "engine/core/GameObject.h"

namespace zuvo {

void CreateBGEffect::Describe(engine::FieldList<CreateBGEffect>& f) {
  f.Field("prefeb", &CreateBGEffect::prefeb)
      .Field("minX", &CreateBGEffect::minX)
      .Field("maxX", &CreateBGEffect::maxX)
      .Field("minY", &CreateBGEffect::minY)
      .Field("maxY", &CreateBGEffect::maxY)
      .Field("_createCount", &CreateBGEffect::_createCount);
}

void CreateBGEffect::Start() {
  StartCoroutine(Run(), "CreateBGEffect");
}

engine::Task CreateBGEffect::Run() {
  while (true) {
    co_await engine::NextFrame();
    // The index runs from 0 to size - 1, so repeated entries weigh more: in the default list 3
    // comes up three times in five, 20 and 80 once each. An empty list gives no copies, but the
    // loop goes on.
    int count = _createCount.empty()
                    ? 0
                    : _createCount[static_cast<size_t>(HZuvoExtension::Zuvo_RandomOne(
                          std::pair<int, int>{0, static_cast<int>(_createCount.size())}))];
    for (int i = 0; i < count && prefeb; ++i) {
      engine::GameObject* copy = engine::Instantiate(prefeb.Get(), gameObject());
      int x = HZuvoExtension::Zuvo_RandomOne(std::pair<int, int>{minX, maxX});
      int y = HZuvoExtension::Zuvo_RandomOne(std::pair<int, int>{minY, maxY});
      copy->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
    }
    co_await engine::Seconds(HZuvoExtension::Zuvo_RandomOne(std::pair<int, int>{3, 20}));
  }
}

}  // namespace zuvo
