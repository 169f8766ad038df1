#pragma once

namespace fen {
class Node;
}

namespace fen::games {

// The time meter of Vivadi Roze and Zereze Darivur: a fill 0..1 that grows once per call of
// the game's meter callback (scheduled at 0.01 s, so once a frame) and whose rate depends
// on how far the round is: 0.001 a call before question 6, 0.002 before question 16, then
// 0.004. Full means the question timed out.
//
// The fill is counted in whole calls, so the meter is full after exactly 1000, 500 or 250
// calls (16.7 s, 8.3 s, 4.2 s at 60 frames a second); summing 0.001 in single precision
// would land a hair off 1 and add or lose a frame.
class TimeMeter {
  public:
    static float rateFor(int questionNumber);

    // Empty, with the rate for this question (pitchCount / questionCount), and running.
    void start(int questionNumber);
    void stop() { running_ = false; }
    bool isRunning() const { return running_; }

    // One call of the meter callback: fills by one rate step; true on the call that fills it,
    // after which it stops. Does nothing while stopped.
    bool step();

    float level() const;
    float rate() const { return rateFor(question_); }
    int calls() const { return calls_; }
    // Shows the level on the fill picture (its vertical scale; anchor it at (0.5, 0)).
    void showOn(fen::Node& fill) const;

  private:
    int question_ = 1;
    int calls_ = 0;
    bool running_ = false;
};

}  // namespace fen::games
