#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace fen {

class Node;

// Per-frame and interval callbacks on nodes. Entries hold the node weakly and keep it
// alive while its callback runs, so a callback may remove its own node.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // target may be null for callbacks that belong to no node (never paused).
    void schedule(const std::shared_ptr<Node>& target, Node* raw, std::string key, Callback fn,
                  float interval, int repeat, float delay);
    void scheduleUpdate(const std::shared_ptr<Node>& target, Node* raw);
    void unscheduleUpdate(Node* target);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAllFor(Node* target);
    bool isScheduled(Node* target, const std::string& key) const;
    void unscheduleAll();

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    // One frame of `dt` seconds: update callbacks first, then interval callbacks,
    // each in the order they were scheduled.
    void tick(float dt);

    size_t size() const;

private:
    struct Entry {
        std::weak_ptr<Node> owner;
        Node* target = nullptr;
        bool hasOwner = false;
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
    Entry* find(Node* target, const std::string& key);
    const Entry* find(Node* target, const std::string& key) const;
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<Node*, bool> paused_;
    bool ticking_ = false;
};

}  // namespace fen
