#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace fen {

// Whom callbacks belong to, as the scheduler sees it: an identity for pausing and
// unscheduling, and a lifetime it holds weakly and keeps alive while a callback runs (so a
// callback may remove its own node). A node passes itself; the scheduler knows no more.
struct ScheduleTarget {
    const void* id = nullptr;
    std::weak_ptr<const void> life;
};

// Per-frame and interval callbacks of targets (nodes).
class Scheduler {
  public:
    using Callback = std::function<void(float)>;

    void schedule(const ScheduleTarget& target, std::string key, Callback fn, float interval,
                  int repeat, float delay);
    // Every frame, before the interval callbacks; one per target.
    void scheduleUpdate(const ScheduleTarget& target, Callback update);
    void unscheduleUpdate(const void* target);
    void unschedule(const void* target, const std::string& key);
    void unscheduleAllFor(const void* target);
    bool isScheduled(const void* target, const std::string& key) const;
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // One frame of `dt` seconds: update callbacks first, then interval callbacks,
    // each in the order they were scheduled.
    void tick(float dt);

    size_t size() const;

  private:
    struct Entry {
        std::weak_ptr<const void> owner;
        const void* target = nullptr;
        std::string key;
        Callback fn;
        bool isUpdate = false;
        double interval = 0.0;
        double elapsed = 0.0;
        double delay = 0.0;
        bool waitingDelay = false;
        int repeatsLeft = -1;  // -1 forever
        bool dead = false;
    };
    Entry* find(const void* target, const std::string& key) const;
    Entry* add(const ScheduleTarget& target);
    // Marks one entry dead and lets go of its callback at once; the slot goes at the next
    // compaction, so unscheduling costs the target's own entries, not the whole list.
    void kill(Entry& e);
    void compactSometimes();
    void compact();
    void run(Entry& e, float dt);

    std::vector<std::unique_ptr<Entry>> entries_;
    // Each target's live entries, so finding, unscheduling and tearing down a node never walk
    // every callback of the program (tearing down N nodes stays linear).
    std::unordered_map<const void*, std::vector<Entry*>> byTarget_;
    size_t dead_ = 0;
    std::unordered_map<const void*, bool> paused_;
    bool ticking_ = false;
};

}  // namespace fen
