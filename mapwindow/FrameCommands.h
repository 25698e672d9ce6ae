#pragma once

namespace torvanel {

// The frame's commands that every map window's "Karte" menu offers as well.
class FrameCommands {
public:
    virtual ~FrameCommands() = default;
    virtual void newMap() = 0;
    virtual void openMap() = 0;
    virtual void quitProgram() = 0;
};

}  // namespace torvanel
