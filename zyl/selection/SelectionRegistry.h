#pragma once

namespace zyl::selection {
class Junction;
class Node;
}

// What the nodes and junctions tell the live managers as they go, so that no manager keeps
// a pointer to a dead one. Internal to the library.
namespace zyl::selection::detail {

// Removes inNode from the selected set of every manager, silently.
void ForgetNode(const Node* inNode) noexcept;

// Leaves every manager on inJunction without a junction.
void ForgetJunction(const Junction* inJunction) noexcept;

} // namespace zyl::selection::detail
