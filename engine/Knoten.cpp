#include "MathEdit.h"

namespace {

// Frees a chain of nodes without recursion and without allocating: a node with a Left child is
// rotated so that the child moves up; a node without one is deleted and its Right follows. Every
// node reaches delete with both children detached, so no destructor ever goes deeper than one.
void FreeSubtree(TKnoten* node) {
  while (node != nullptr) {
    if (node->Left != nullptr) {
      TKnoten* left = node->Left;
      node->Left = left->Right;
      left->Right = node;
      node = left;
    } else {
      TKnoten* next = node->Right;
      node->Right = nullptr;
      delete node;
      node = next;
    }
  }
}

}  // namespace

TKnoten::~TKnoten() {
  TKnoten* left = Left;
  TKnoten* right = Right;
  Left = nullptr;
  Right = nullptr;
  FreeSubtree(left);
  FreeSubtree(right);
}
