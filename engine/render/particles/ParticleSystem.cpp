/*
 * Simulates and draws 2D particles held in one vector. LateUpdate hands the frame's time to
 * Advance, which lets Move age and cull the live particles, then has EmitDue work out the bursts
 * and rate owed for the stretch of cycle just covered. Those counts pass through Emit, which stops
 * at the particle cap, to EmitOne, which turns the module settings into a particle and appends it.
 * Appending at the back and Move's order-keeping cull leave the vector oldest first unless
 * SetParticles brings another order, and Paint's sort mode builds on that. The playing, paused and
 * cycle flags link the control calls to the next step.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/UiPainter.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
constexpr double kMinDuration = 0.05;  // a shorter cycle would loop without end in one step
constexpr int kMaxCyclesPerStep = 100;
constexpr int kParticleLimit = 1'000'000;

// Color32::From without the library call: this runs four times a particle and frame.
uint8_t ToByte(float v) {
  v = v < 0 ? 0 : v > 1 ? 1 : v;
  // Adding 0.5 rounds to nearest before the cast truncates: 0.5 gives 128, and 1 gives 255.5,
  // which still lands on 255.
  return uint8_t(v * 255.f + 0.5f);
}

float Random01() {
  return float(Random::Value01());
}

Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The soft round dot drawn when a system names no sprite.
const std::shared_ptr<Sprite>& DefaultDot() {
  static std::shared_ptr<Sprite> dot = [] {
    const int n = 32;
    auto b = Bitmap::Create(n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Pixel centres map to -1..1 across the bitmap: of 32 columns, the first is at -0.96875
        // and the last at 0.96875. Corners lie farther than 1 from the centre, so the clamp below
        // makes them fully transparent.
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float f = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
        // Smoothstep flattens the falloff at the centre and the rim, so no hard edge shows.
        // Halfway out, f = 0.5 gives 0.5 and an alpha of 128.
        uint32_t a = uint32_t(std::lround(f * f * (3 - 2 * f) * 255));
        // White in every pixel, even the transparent ones, lets the particle's colour alone decide
        // the tint.
        b->SetPixel(x, y, (a << 24) | 0xFFFFFF);
      }
    return Sprite::Create(b, {}, {0.5f, 0.5f}, {}, float(n), "Default-Particle");
  }();
  return dot;
}

}  // namespace

// Only the settings are described, after the base renderer's own fields. Live particles, the cycle
// clock and the playing flags are run-time state and stay out.
void ParticleSystem::Describe(FieldList<ParticleSystem>& f) {
  DescribeRenderer(f);
  f.Field("main", &ParticleSystem::main);
  f.Field("emission", &ParticleSystem::emission);
  f.Field("shape", &ParticleSystem::shape);
  f.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
  f.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
  f.Field("rotationOverLifetime", &ParticleSystem::rotationOverLifetime);
  f.Field("renderer", &ParticleSystem::renderer);
}

void ParticleSystem::Register() {
  ComponentType::Register<ParticleSystem>("ParticleSystem");
  Methods::Register<ParticleSystem, bool>("Play", &ParticleSystem::Play);
  Methods::Register<ParticleSystem, bool>("Pause", &ParticleSystem::Pause);
  Methods::Register<ParticleSystem, bool>("Clear", &ParticleSystem::Clear);
  // Emit is overloaded, so the cast is needed to pick the version that takes just a count.
  Methods::Register<ParticleSystem, int>(
      "Emit", static_cast<void (ParticleSystem::*)(int)>(&ParticleSystem::Emit));
}

// ---------------------------------------------------------------------------------------------
// Playing

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  // A system without a game object has no hierarchy to search, so it acts on itself alone even
  // when children are asked for.
  if (!withChildren || !gameObject()) {
    f(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

// Live particles are left alone, so those of an earlier run finish their lives beside the new
// cycle's.
void ParticleSystem::Restart() {
  cycleTime_ = 0;
  rateCarry_ = 0;
  cycleFresh_ = true;
  cycleDone_ = false;
  playing_ = true;
  paused_ = false;
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) {
    // Pause can also mark a stopped system, so lifting the pause is not enough: one that was
    // playing resumes where it was, one that was not falls through to a restart. An unlooped
    // system past its cycle still counts as playing until its last particle dies, and Play does
    // nothing to it before then.
    if (ps.paused_) {
      ps.paused_ = false;
      if (ps.playing_) return;
    }
    if (!ps.playing_) ps.Restart();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) { ps.paused_ = true; });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& ps) {
    ps.playing_ = false;
    // Advance returns early while paused, so a pause left on here would freeze the remaining
    // particles instead of letting them finish.
    ps.paused_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) ps.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren || !gameObject()) return playing_ || !particles_.empty();
  for (const ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (ps->playing_ || !ps->particles_.empty()) return true;
  return false;
}

void ParticleSystem::OnEnable() {
  Renderer2D::OnEnable();
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderer2D::OnDisable();
  // With both flags down, a later Play takes the restart path, which resets the cycle clock and
  // the rate carry.
  playing_ = false;
  paused_ = false;
  particles_.clear();
}

void ParticleSystem::LateUpdate() {
  auto& time = Engine::Current().Time();
  Advance(main.useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

// ---------------------------------------------------------------------------------------------
// Stepping

void ParticleSystem::Advance(float deltaTime) {
  if (paused_) return;
  // A negative, NaN or infinite time becomes a step of 0. Such a step still runs: it can emit the
  // bursts at time 0 and remove particles that have no life left.
  double dt = std::isfinite(deltaTime) && deltaTime > 0 ? deltaTime : 0;
  double rate = main.simulationSpeed;
  dt = std::isfinite(rate) && rate > 0 ? dt * rate : 0;
  Move(float(dt));
  if (playing_ && !cycleDone_) {
    double duration = std::max(double(main.duration), kMinDuration);
    double t = cycleTime_ + dt;
    // Each pass covers the part of the step that falls in one cycle. With a duration of 1, a cycle
    // time of 0.9 and a dt of 0.3, the first pass emits for 0.9 to 1, the second for 0 to 0.2, and
    // the cycle time ends at 0.2.
    for (int cycles = 0;; ++cycles) {
      double end = std::min(t, duration);
      if (emission.enabled) EmitDue(cycleTime_, end);
      // Cleared even when emission is disabled, so enabling it later in the cycle does not bring
      // back the bursts at time 0.
      cycleFresh_ = false;
      if (t < duration) {
        cycleTime_ = t;
        break;
      }
      if (!main.loop) {
        cycleTime_ = duration;
        cycleDone_ = true;
        break;
      }
      // The next cycle begins; its time-0 bursts come now.
      t -= duration;
      cycleTime_ = 0;
      cycleFresh_ = true;
      // A huge step over a short cycle would emit for thousands of cycles. Past the limit the
      // leftover time is dropped, and the next pass emits only what is due at time 0.
      if (cycles >= kMaxCyclesPerStep) {
        t = 0;
      }
    }
  }
  // Checked after emission, so particles born in the cycle's last step keep the system playing.
  // Emit calls made meanwhile prolong it too.
  if (playing_ && cycleDone_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EmitDue(double from, double to) {
  double duration = std::max(double(main.duration), kMinDuration);
  for (const auto& b : emission.bursts) {
    for (int i = 0; i < std::max(b.cycles, 1); ++i) {
      // A negative interval counts as 0, so the times never decrease and the first one past the
      // duration ends the search.
      double at = double(b.time) + double(i) * std::max(b.interval, 0.f);
      if (at > duration) break;
      // The stretch excludes its start and includes its end, so a burst on the border of two steps
      // fires once: one at 0.5 comes in the step 0.4 to 0.5, not in 0.5 to 0.6. Only a fresh cycle
      // includes its start, or a burst at time 0 would never fire.
      if ((cycleFresh_ ? at >= from : at > from) && at <= to) {
        long n = std::lround(b.count.Draw());
        // Clamped while still a long, so the narrowing to int cannot overflow.
        Emit(int(std::clamp<long>(n, 0, kParticleLimit)));
      }
    }
  }
  if (emission.rateOverTime > 0 && to > from) {
    rateCarry_ += double(emission.rateOverTime) * (to - from);
    // The carry sums many small steps: a little slack keeps 60 steps of 10/60 at 10.
    double whole = std::floor(rateCarry_ + 1e-6);
    // The slack can round up to a particle not quite owed, leaving a tiny negative carry, which is
    // cut to 0. The whole part is taken off before Emit runs, so particles refused by the cap are
    // lost, not owed later.
    rateCarry_ = std::max(0.0, rateCarry_ - whole);
    Emit(int(std::min<double>(whole, kParticleLimit)));
  }
}

void ParticleSystem::Move(float dt) {
  if (particles_.empty()) return;
  Vec2 g{0, -kGravity * main.gravityModifier};
  if (main.simulationSpace == SimulationSpace::Local && g.y != 0 && gameObject()) {
    // Down the world's axis as seen in the object's (turned, scaled or mirrored) space, with the
    // strength in the object's units.
    Vec2 down = WorldAffine().Inverse().ApplyVector({0, -1});
    float len = down.Length();
    // Dividing by the length keeps only the direction, so the object's scale does not change the
    // strength in local units: at scale 2 the vector is (0, -0.5), and g is still 9.81 long at a
    // modifier of 1. A negative modifier points it up.
    if (len > 0) g = down * (-g.y / len);
  }
  // Survivors are packed to the front in place. w never passes i, so no unread particle is
  // overwritten, and their order stays.
  size_t w = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.remainingLifetime -= dt;
    // Written as a negated test so that a NaN lifetime is removed as well.
    if (!(p.remainingLifetime > 0)) continue;
    // Velocity changes before position, so the new speed already counts in this step; swapping the
    // lines would alter every path.
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    particles_[w++] = p;
  }
  particles_.resize(w);
}

// ---------------------------------------------------------------------------------------------
// Emitting

void ParticleSystem::Emit(int count) {
  // The cap is tested before each particle, so a limit of 0 or less emits nothing. A particle
  // EmitOne discards still uses up one of `count`.
  for (int i = 0; i < count && ParticleCount() < main.maxParticles; ++i) EmitOne(nullptr);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
  for (int i = 0; i < count && ParticleCount() < main.maxParticles; ++i) EmitOne(&params);
}

void ParticleSystem::EmitOne(const EmitParams* params) {
  // The shape's point and direction in the system's own space.
  Vec2 pos, dir{0, 1};
  if (shape.enabled) {
    switch (shape.shapeType) {
      case ShapeType::Circle: {
        float a = shape.arc * Random01() * kDeg2Rad;
        float outer = std::max(shape.radius, 0.f);
        float inner = outer * (1 - std::clamp(shape.radiusThickness, 0.f, 1.f));
        // Drawing the squared radius evenly spreads points evenly over the area. With inner 0 and
        // outer 1, a draw of 0.25 gives r = 0.5, the circle that holds a quarter of the disc.
        float r = std::sqrt(Lerp(inner * inner, outer * outer, Random01()));
        dir = {std::cos(a), std::sin(a)};
        pos = dir * r;
        break;
      }
      case ShapeType::Cone: {
        // One draw sets both the place on the base line and the lean, so particles fan out without
        // crossing: u = -1 starts at the left end and leans left by the full angle.
        float u = Random01() * 2 - 1;
        float th = shape.angle * u * kDeg2Rad;
        pos = {shape.radius * u, 0};
        dir = {std::sin(th), std::cos(th)};
        break;
      }
      case ShapeType::Box:
        pos = {(Random01() - 0.5f) * shape.boxSize.x, (Random01() - 0.5f) * shape.boxSize.y};
        break;
      case ShapeType::Edge:
        pos = {shape.radius * (Random01() * 2 - 1), 0};
        break;
    }
    if (shape.randomDirection) {
      float a = Random01() * 360 * kDeg2Rad;
      dir = {std::cos(a), std::sin(a)};
    }
    // The point turns about the shape's own origin before the offset is added, so shape.rotation
    // does not swing shape.position around.
    pos = Rotate(pos, shape.rotation) + shape.position;
    dir = Rotate(dir, shape.rotation);
  }
  const EmitParams none;
  const EmitParams& e = params ? *params : none;
  Particle p;
  // A given value skips its module's draw, so setting one also shifts which random numbers the
  // later draws receive.
  p.velocity = e.velocity ? *e.velocity : dir * main.startSpeed.Draw();
  p.startSize = e.startSize ? *e.startSize : main.startSize.Draw();
  p.startLifetime = e.startLifetime ? *e.startLifetime : main.startLifetime.Draw();
  p.rotation = e.rotation ? *e.rotation : main.startRotation.Draw();
  // Chosen once at birth: switching the module on or off later affects new particles only.
  p.angularVelocity = e.angularVelocity              ? *e.angularVelocity
                      : rotationOverLifetime.enabled ? rotationOverLifetime.angularVelocity.Draw()
                                                     : 0;
  p.startColor = e.startColor ? *e.startColor : main.startColor.Draw();
  if (main.simulationSpace == SimulationSpace::World && gameObject()) {
    // Born into the world: placed, pointed and sized by the object as it is now.
    Affine2 m = WorldAffine();
    // A given position is already in world space. The shape's point is then added as a vector,
    // turned and scaled by the object but not moved by its position.
    pos = e.position ? (e.applyShapeToPosition ? *e.position + m.ApplyVector(pos) : *e.position)
                     : m.Apply(pos);
    if (!e.velocity) p.velocity = m.ApplyVector(p.velocity);
    // The root of the area scale gives one factor for uneven scaling: 2 by 8 has determinant 16
    // and multiplies the size by 4. fabs keeps mirrored objects valid.
    if (!e.startSize) p.startSize *= std::sqrt(std::fabs(m.Determinant()));
    if (!e.rotation) p.rotation += std::atan2(m.b, m.a) * kRad2Deg;
  } else if (e.position) {
    pos = e.applyShapeToPosition ? *e.position + pos : *e.position;
  }
  p.position = pos;
  p.remainingLifetime = p.startLifetime;
  // Paint divides by the start lifetime, and an infinite one would make the particle's age NaN.
  // Testing after all the draws keeps the random sequence the same whether or not the particle is
  // kept.
  if (!(p.startLifetime > 0) || !std::isfinite(p.startLifetime)) return;  // nothing to show
  particles_.push_back(p);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return int(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
  size_t n = count < 0 ? in.size() : std::min(in.size(), size_t(count));
  // The max with 0 matters because a negative limit converted to size_t would become a huge one.
  n = std::min(n, size_t(std::max(main.maxParticles, 0)));
  particles_.assign(in.begin(), in.begin() + n);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void ParticleSystem::Paint(UiPainter& painter, const Affine2& worldToScreen) {
  size_t n = particles_.size();
  if (n == 0) return;
  const Sprite* sprite = renderer.sprite ? renderer.sprite.get() : DefaultDot().get();
  const Bitmap* bitmap = sprite->Texture();
  if (!bitmap) return;
  Affine2 toScreen = main.simulationSpace == SimulationSpace::World ? worldToScreen
                                                                    : worldToScreen * WorldAffine();
  Rect r = sprite->TextureRect();
  float bw = float(bitmap->Width()), bh = float(bitmap->Height());
  float u0 = r.x / bw, u1 = (r.x + r.width) / bw, v0 = r.y / bh, v1 = (r.y + r.height) / bh;
  // The particle's size is its height and the sprite's shape sets the width: a 64 by 32 rect at
  // size 1 draws 2 wide and 1 high.
  float aspect = r.height > 0 ? r.width / r.height : 1;
  float height = float(painter.ScreenHeight());
  // A module with no keys is treated as off, so Evaluate is not called on an empty curve or
  // gradient.
  bool tint = colorOverLifetime.enabled && !colorOverLifetime.color.keys.empty();
  bool grow = sizeOverLifetime.enabled && !sizeOverLifetime.size.keys.empty();
  bool oldestInFront = renderer.sortMode == ParticleSortMode::OldestInFront;

  vertices_.resize(n * 4);
  // A quad's indices depend only on its number, so the buffer just grows and old entries are
  // reused. Quad 2 is always 8, 9, 10, 8, 10, 11.
  if (indices_.size() < n * 6) {
    size_t had = indices_.size() / 6;
    indices_.resize(n * 6);
    for (size_t q = had; q < n; ++q) {
      int b = int(q * 4);
      int* ix = &indices_[q * 6];
      ix[0] = b, ix[1] = b + 1, ix[2] = b + 2, ix[3] = b, ix[4] = b + 2, ix[5] = b + 3;
    }
  }
  DrawVertex* v = vertices_.data();
  for (size_t k = 0; k < n; ++k, v += 4) {
    // Later quads cover earlier ones, so walking the vector backwards puts the oldest on top.
    const Particle& p = particles_[oldestInFront ? n - 1 - k : k];
    // Age runs from 0 at birth to 1 at death: 1 second left of 4 gives 0.75. SetParticles does not
    // check lifetimes, hence the guard against 0 and the clamp.
    float life = p.startLifetime > 0 ? 1 - p.remainingLifetime / p.startLifetime : 1;
    life = std::clamp(life, 0.f, 1.f);
    float s = p.startSize * (grow ? sizeOverLifetime.size.Evaluate(life) : 1);
    Color c = tint ? p.startColor * colorOverLifetime.color.Evaluate(life) : p.startColor;
    Color32 c32{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    float hx = 0.5f * s * aspect, hy = 0.5f * s;
    Vec2 ex{hx, 0}, ey{0, hy};
    if (p.rotation != 0) {
      float a = p.rotation * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
      ex = {hx * cs, hx * sn};
      ey = {-hy * sn, hy * cs};
    }
    Vec2 ctr = toScreen.Apply(p.position);
    // Transforming the half axes as vectors carries the object's turn, scale and mirroring into
    // the quad, and the corners then need only sums.
    Vec2 sx = toScreen.ApplyVector(ex), sy = toScreen.ApplyVector(ey);
    // Bottom-left, bottom-right, top-right, top-left; the target's y points down.
    Vec2 q0 = ctr - sx - sy, q1 = ctr + sx - sy, q2 = ctr + sx + sy, q3 = ctr - sx + sy;
    v[0] = {q0.x, height - q0.y, c32, u0, v1};
    v[1] = {q1.x, height - q1.y, c32, u1, v1};
    v[2] = {q2.x, height - q2.y, c32, u1, v0};
    v[3] = {q3.x, height - q3.y, c32, u0, v0};
  }
  painter.List().AddMesh(bitmap, vertices_.data(), int(n * 4), indices_.data(), int(n * 6));
}

}  // namespace engine
