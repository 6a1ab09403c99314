/*
 * Gives bake tests two temporary folders and the means to fill, bake and inspect them.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "bake/bakery.h"

namespace bake {

// A content folder to fill, and the folder it is baked into.
class BakeFixture : public testing::Test {
 protected:
  // Each call builds a new Bakery, but the cache inside the output folder carries over to the next
  // call.
  std::vector<std::string> Bake() {
    Bakery bakery(content.Path(), output.Path(), output / "cache", 2);
    return BakeEverything(bakery);
  }

  nlohmann::json Index(const fs::path& folder) const {
    return nlohmann::json::parse(ReadFile(output / folder / "index.json"));
  }

  void ExpectRefused(const std::string& file, const std::string& text, const std::string& reason) {
    WriteFile(content / file, text);
    EXPECT_THAT(Bake(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(reason))));
    // Removed again, so the next bake does not repeat the complaint.
    fs::remove(content / file);
  }

  TemporaryFolder content;
  TemporaryFolder output;
};

}  // namespace bake
