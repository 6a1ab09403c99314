#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/animation/clip_player.h"
#include "engine/core/signal.h"

// Plays clips by name on numbered tracks, each with a queue. Tint and mirror are those of its Figure.
class Skeleton : public ClipPlayer {
 public:
  // A clip that was set or queued. One that is replaced reports nothing more.
  struct Entry {
    const Clip* clip = nullptr;
    bool loop = false;
    // Called only for a queued entry, when its turn comes.
    Delegate<> onStart;
    // At its end; for a loop, at the end of every turn.
    Delegate<> onComplete;

    float Duration() const { return clip->Duration(); }
  };

  void Describe(Fields& fields) override;

  // Replaces what the track plays and has queued. The entry is valid until the track next changes.
  Entry& SetAnimation(int track, std::string_view name, bool loop);
  // Follows what the track plays, at the end of a turn if that is a loop.
  Entry& AddAnimation(int track, std::string_view name, bool loop);
  void ClearTrack(int track);
  // Empty when the track plays nothing.
  std::string AnimationName(int track = 0) const { return Playing(track) ? Playing(track)->name : ""; }

  // The renderer on the same object.
  RigRenderer& Figure() const { return *GetComponent<RigRenderer>(); }

 private:
  void OnEnable() override;
  void OnClipEnd(std::size_t layer) override;

  // Overrules the set's default.
  std::string initialAnimation;
  // The front entry is the one playing.
  std::map<std::size_t, std::deque<Entry>> tracks;
};
