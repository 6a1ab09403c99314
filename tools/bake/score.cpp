/*
 * Turns an ABC score into audio with two programs, abc2midi to make a MIDI file and fluidsynth to
 * play that into a wave file, and works out from two lines of the score how long its loop lasts.
 */
#include "bake/score.h"

#include <cstdio>

namespace bake {

Audio RenderScore(const std::string& abc) {
  const TemporaryFolder scratch;
  const std::string score = scratch / "score.abc", midi = scratch / "score.mid", wave = scratch / "score.wav";
  WriteFile(score, abc);
  const std::string log = Run({"abc2midi", score, "-o", midi});
  if (log.find("Error") != std::string::npos || log.find("Warning") != std::string::npos) Fail("{}", log);

  // The empty command file keeps the user's own fluidsynth settings out of the result.
  const std::string commands = scratch / "commands";
  WriteFile(commands, "\n");
  Run({"fluidsynth", "-niq", "-f", commands, "-g", "0.25", "-r", std::to_string(kSampleRate), "-o",
       "synth.dynamic-sample-loading=1", "-O", "float", "-F", wave, BAKE_SOUND_FONT, midi});
  return Audio::Load(wave, 2);
}

std::optional<double> LoopSeconds(const std::string& abc) {
  const size_t loop = abc.find("\n% loop:"), tempo = abc.find("\nQ:");
  if (loop == std::string::npos) return std::nullopt;
  double beats = 0, beatsPerMinute = 0;
  std::sscanf(&abc[loop], " %% loop: %lf", &beats);
  // The note length is skipped, so a beat is whatever the tempo counts: 128 beats at "Q:1/4=120"
  // give 128 * 60 / 120 = 64 seconds. A line that does not match leaves a zero, which fails below.
  if (tempo != std::string::npos) std::sscanf(&abc[tempo], " Q: %*d/%*d = %lf", &beatsPerMinute);
  if (beats <= 0 || beatsPerMinute <= 0) Fail("a loop needs lines like \"% loop: 128 beats\" and \"Q:1/4=120\"");
  return beats * 60 / beatsPerMinute;
}

}  // namespace bake
