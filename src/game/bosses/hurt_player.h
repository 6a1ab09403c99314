#pragma once

// A jolt of the camera: degrees, and how many it loses each frame.
struct Jolt {
  float amplitude = 0;
  float decay = 0.1f;
};

void ShakeScreen(Jolt jolt);

// A boss's blow lands on the hero. It needs no boss, so a missile can outlive whoever fired it.
void HurtPlayer(float damage, float shieldPenetration, Jolt jolt);
