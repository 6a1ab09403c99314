/*
 * Flattens score and profile records into string-keyed maps of integers and text, which is why the
 * nested list of scores is written as JSON text.
 */
#include "game/services/social/social_records.h"

#include <fmt/format.h>

ProfileMap UserScore::ToMap() const { return {{"stage", stage}, {"level", level}, {"star", star}, {"score", score}}; }

ProfileMap UserProfile::ToMap() const {
  std::vector<std::string> rows;
  for (const auto& [stage, level, star, score] : scoreData.scores) {
    // Doubled braces are fmt's escape for single ones: stage 1, level 2, 3 stars and 500 points
    // give {"stage":1,"level":2,"star":3,"score":500}.
    rows.push_back(fmt::format(R"({{"stage":{},"level":{},"star":{},"score":{}}})", stage, level, star, score));
  }
  return {{"fbid", fbid},
          {"name", name},
          {"picture", picture},
          {"highest_stage", highest_stage},
          {"highest_level", highest_level},
          {"total_score", total_score},
          {"fcm_token", fcm_token},
          {"scores", fmt::format(R"({{"scores":[{}]}})", fmt::join(rows, ","))}};
}
