#pragma once

#include <functional>

// The one door through which other threads reach the game.
namespace MainThread {

// Safe on any thread. Actions run in order at the start of the next frame.
void Post(std::function<void()> action);

void RunPosted();
void DropPosted();

}  // namespace MainThread
