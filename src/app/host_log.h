#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fen::app {

// What the game asked of the host, one line per request in the order it came:
// "analytics NAME", "download WORD", "music PATH", "music-stop", "scene CLASS", ...
class HostLog {
  public:
    void record(std::string_view kind, std::string_view argument);
    const std::vector<std::string>& lines() const { return lines_; }
    // Every line, each ended by a newline.
    std::string text() const;

  private:
    std::vector<std::string> lines_;
};

}  // namespace fen::app
