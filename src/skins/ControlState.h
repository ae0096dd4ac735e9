#pragma once

namespace lorvane {

/// What a control tells its skin.
struct ControlState
{
    bool over = false;
    bool down = false;
    bool selected = false;
    bool focused = false;
    bool disabled = false;
};

} // namespace lorvane
