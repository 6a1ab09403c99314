/*
 * Runs a small particle simulation and draws it. Play only arms a system; its next Update emits
 * the burst, adds particles at the steady rate, and ages and moves those already alive. Particles
 * are kept in world space, or in the object's space when the system is local, and Draw and Bounds
 * convert as needed. Emission and life are separate, so a system that has stopped emitting still
 * has its particles to simulate.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/time/time.h"

namespace {

float Within(Vec2 range) { return Random::Looks().Range(range.x, range.y); }

// Unless told otherwise, a particle fades out over the last part of its life.
float DefaultAlpha(float life) { return Clamp01((1 - life) * 2.5f); }

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  fields.Required("sprites", sprites);
  fields.Optional("burst", burst);
  fields.Optional("rate", rate);
  fields.Optional("duration", duration);
  fields.Optional("loop", loop);
  fields.Optional("playOnEnable", playOnEnable);
  fields.Optional("prewarm", prewarm);
  fields.Optional("maxParticles", maxParticles);
  fields.Optional("radius", radius);
  fields.Optional("area", area);
  fields.Optional("direction", direction);
  fields.Optional("spread", spread);
  fields.Optional("lifetime", lifetime);
  fields.Optional("speed", speed);
  fields.Optional("size", size);
  fields.Optional("rotation", rotation);
  fields.Optional("spin", spin);
  fields.Optional("gravity", gravity);
  fields.Optional("drag", drag);
  fields.Optional("sizeOverLife", sizeOverLife);
  fields.Optional("alphaOverLife", alphaOverLife);
  fields.Optional("endColor", endColor);
  fields.Optional("alignToVelocity", alignToVelocity);
  fields.Optional("local", local);
  fields.Optional("unscaled", unscaled);
  Renderer::Describe(fields);
}

void ParticleSystem::Play() {
  for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->isEmitting = false;
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(Object().GetComponentsInChildren<ParticleSystem>(),
                             [](const auto& system) { return system->isEmitting || !system->particles.empty(); });
}

// Nothing is born before the next update, since whoever spawned the object may still be placing it.
void ParticleSystem::Begin() {
  if (std::exchange(isEmitting, true)) return;
  isBurstDue = true;
  elapsed = owed = 0;
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  isEmitting = false;
  // Unlike Stop, this drops the live particles at once.
  particles.clear();
}

void ParticleSystem::Emit(int count) {
  const Affine place = local ? Affine() : Object().WorldMatrix();
  const float scale = glm::length(place.x);
  // What goes over maxParticles is dropped and not made up for later.
  for (; count > 0 && std::ssize(particles) < maxParticles && !sprites.empty(); --count) {
    // A spread of 60 around 90 gives headings from 60 to 120.
    const Vec2 heading = Rotated({1, 0}, direction + Within(Vec2{-spread, spread} / 2.f));
    const Vec2 inBox = Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})} * area;
    // The square root spreads births evenly over the circle: a quarter of them fall within half
    // the radius, which is a quarter of the area.
    const Vec2 inCircle = Rotated({radius * std::sqrt(Within({0, 1})), 0}, Within({0, 360}));
    particles.push_back({place * (inBox + inCircle), place.Direction(heading) * Within(speed), Within(size) * scale,
                         Within(rotation) + AngleOf(place.x), Within(spin), 0, Within(lifetime),
                         Random::Looks().Range(0, static_cast<int>(sprites.size()))});
  }
}

void ParticleSystem::Update() {
  constexpr float kPrewarmStep = 0.1f;
  // Runs ahead by the longest lifetime in coarse steps; a longest life of 0.25 seconds takes
  // three.
  if (prewarm && isEmitting && particles.empty() && elapsed == 0) {
    for (float time = 0; time < lifetime.y; time += kPrewarmStep) Simulate(kPrewarmStep);
  }
  Simulate(unscaled ? Time::kStep : Time::Delta());
}

void ParticleSystem::Simulate(float seconds) {
  // Held at zero, since a strong drag over a long step would otherwise turn particles around: 20
  // over 0.1 seconds gives -1.
  const float kept = std::max(1 - drag * seconds, 0.f);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // Births come after the movement, so new particles are not moved in the step that makes them.
  if (!isEmitting) return;
  if (std::exchange(isBurstDue, false)) Emit(burst);
  // The fraction carries over: at 25 a second, a step of 0.1 seconds owes 2.5, so two are born and
  // 0.5 waits.
  owed += rate * seconds;
  Emit(static_cast<int>(owed));
  owed -= std::floor(owed);
  elapsed += seconds;
  // A system with only a burst is done after its first step, without waiting for the duration; in
  // a loop, the duration is the time between bursts.
  if (elapsed >= duration || (rate == 0 && !loop)) {
    isEmitting = isBurstDue = loop;
    elapsed = 0;
  }
}

void ParticleSystem::Draw(Painter& painter) const {
  const Affine toLocal = local ? Affine() : Object().WorldMatrix().Inverse();
  for (const Particle& particle : particles) {
    const float life = Fraction(particle.age, particle.lifetime);
    const Sprite& sprite = sprites[particle.sprite];
    const float scale = particle.size * (sizeOverLife ? sizeOverLife->Evaluate(life) : 1) / sprite->canvas.Size().x;
    // A velocity straight up has an angle of 90, and must leave the sprite unturned.
    const float degrees = alignToVelocity ? AngleOf(particle.velocity) - 90 : particle.rotation;
    Color tint = endColor ? Lerp(color, *endColor, life) : color;
    tint.a *= Clamp01(alphaOverLife ? alphaOverLife->Evaluate(life) : DefaultAlpha(life));
    painter.Draw(sprite, toLocal * Affine::From(particle.position, degrees, Vec2(scale)), tint, blend);
  }
}

Rect ParticleSystem::Bounds() const {
  Rect bounds = Rect::Around(local ? Vec2{} : Position(), {});
  for (const Particle& particle : particles)
    bounds = bounds.Union(Rect::Around(particle.position, Vec2(particle.size * 4)));
  return local ? Object().WorldMatrix().Bounds(bounds) : bounds;
}
