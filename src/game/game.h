#pragma once

inline constexpr char kFirstScene[] = "Splash";

// Lets content name every component of the game. Each folder lists its own.
void RegisterGameComponents();
