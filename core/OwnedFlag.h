#pragma once

namespace torvanel {

// A flag that anyone may read as a bool and only `Owner` may set: the
// editing state's flags follow its edits and saves, never a window.
template <typename Owner> class OwnedFlag {
public:
    operator bool() const { return value_; }

private:
    friend Owner;
    OwnedFlag& operator=(bool value)
    {
        value_ = value;
        return *this;
    }

    bool value_ = false;
};

}  // namespace torvanel
