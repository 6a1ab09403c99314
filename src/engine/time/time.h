#pragma once

// The frame clock. Real time moves by kStep every frame, whatever the display does; game time by that times the scale.
namespace Time {

inline constexpr float kStep = 1.f / 60;

// This frame's share of game time.
float Delta();
// Seconds since the application began.
double Now();
double RealNow();
long Frame();

float Scale();
// Takes effect from the next frame. A pause takes effect at once.
void SetScale(float scale);

// Compare with these rather than with Now, so that rounding never makes a wait a frame late.
bool HasReached(double gameTime);
bool HasReachedReal(double realTime);

// For the application's frame.
void Advance();

}  // namespace Time
