/*
 * Finds the world objects under a point, from the enabled shapes of the current engine and from
 * provider callbacks, and sorts them topmost first. Shapes join the engine's list when enabled and
 * leave it when disabled, while providers sit in one process-wide list until removed by id. An
 * object appears once in the result however many shapes or providers hit it.
 */
#include "engine/render/input/HitShape2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer2D.h"

namespace engine {

namespace {
// The enabled ones, per engine: an engine's registry goes with it.
struct HitShapes {
  std::vector<HitShape2D*> list;
};
std::vector<HitShape2D*>& Registry() {
  return Engine::Current().Local<HitShapes>().list;
}
std::vector<std::pair<int, HitShape2D::Provider>>& Providers() {
  static std::vector<std::pair<int, HitShape2D::Provider>> list;
  return list;
}
}  // namespace

void HitShape2D::Describe(FieldList<HitShape2D>& f) {
  f.Field("shape", &HitShape2D::shape);
  f.Field("size", &HitShape2D::size);
  f.Field("offset", &HitShape2D::offset);
  f.Field("radius", &HitShape2D::radius);
}

void HitShape2D::OnEnable() {
  Registry().push_back(this);
}
void HitShape2D::OnDisable() {
  std::erase(Registry(), this);
}

bool HitShape2D::OverlapPoint(Vec2 world) const {
  // Uses the object's own z so that the point lies in its plane, then tests in local space. A box
  // of width 1 on an object scaled by 2 is hit up to 1 world unit from its centre, edge included.
  Vec3 l = gameObject()->InverseTransformPoint({world.x, world.y, gameObject()->Position().z});
  Vec2 d{l.x - offset.x, l.y - offset.y};
  if (shape == Shape::Circle) return d.x * d.x + d.y * d.y <= radius * radius;
  return std::fabs(d.x) <= size.x * 0.5f && std::fabs(d.y) <= size.y * 0.5f;
}

int HitShape2D::AddProvider(Provider provider) {
  static int next = 1;
  Providers().emplace_back(next, std::move(provider));
  // Ids start at 1, and a removed id is not handed out again.
  return next++;
}

void HitShape2D::RemoveProvider(int id) {
  std::erase_if(Providers(), [id](auto& p) { return p.first == id; });
}

std::vector<GameObject*> HitShape2D::PickAll(Vec2 world) {
  std::vector<GameObject*> found;
  for (HitShape2D* s : Registry())
    if (s->gameObject()->ActiveInHierarchy() && s->OverlapPoint(world))
      if (std::find(found.begin(), found.end(), s->gameObject()) == found.end())
        found.push_back(s->gameObject());
  for (auto& [id, provider] : Providers()) {
    std::vector<GameObject*> more;
    provider(world, more);
    for (GameObject* g : more)
      if (g && std::find(found.begin(), found.end(), g) == found.end()) found.push_back(g);
  }
  struct Keyed {
    GameObject* g;
    int layer, order, seq;
    float z;
  };
  std::vector<Keyed> keyed;
  int seq = 0;
  for (GameObject* g : found) {
    // An object without a Renderer2D sorts as layer 0, order 0.
    Keyed k{g, 0, 0, seq++, g->Position().z};
    if (auto* r = g->GetComponent<Renderer2D>()) {
      k.layer = r->SortingLayerIndex();
      k.order = r->sortingOrder;
    }
    keyed.push_back(k);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.layer != b.layer) return a.layer > b.layer;
    if (a.order != b.order) return a.order > b.order;
    if (a.z != b.z) return a.z < b.z;
    // On a full tie the one found later wins: the shape enabled later, and provider hits above
    // shape hits.
    return a.seq > b.seq;
  });
  std::vector<GameObject*> out;
  for (auto& k : keyed) out.push_back(k.g);
  return out;
}

}  // namespace engine
