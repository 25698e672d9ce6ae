#pragma once

namespace torvanel {

// The frame's commands that every map window's "Karte" menu offers as well.
class FrameCommands {
public:
    virtual ~FrameCommands() = default;
    virtual void Neu1Click() = 0;
    virtual void ffnen1Click() = 0;
    virtual void Beenden1Click() = 0;
};

}  // namespace torvanel
