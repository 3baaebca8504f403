#pragma once

namespace rynui::pictor {

// The drawing context of one surface, handed to a node's or an overlay's drawing for the
// length of one paint. The headless library draws onto a recording surface; it holds no
// drawing calls until a caller needs one.
class Pictor
{
public:
    Pictor() = default;
    Pictor(const Pictor&) = delete;
    Pictor& operator=(const Pictor&) = delete;
    virtual ~Pictor() = default;
};

} // namespace rynui::pictor
