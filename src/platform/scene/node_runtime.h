#pragma once

#include "platform/base/geometry.h"

namespace fen {

class ActionManager;
class Scheduler;
class TouchDispatcher;

// What nodes need of the runtime that runs them: the frame clock's callbacks and actions,
// the touch dispatcher and the design size. The director, which sits above the scene graph,
// is the one that provides it; nodes reach it only through Node::runtime().
class NodeRuntime {
  public:
    virtual Scheduler& scheduler() = 0;
    virtual ActionManager& actionManager() = 0;
    virtual TouchDispatcher& touchDispatcher() = 0;
    virtual Size designSize() const = 0;

  protected:
    ~NodeRuntime() = default;
};

}  // namespace fen
