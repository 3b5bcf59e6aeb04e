#pragma once
// The peer of Instantiate: a plain object tree doing the same work the plain way. One heap object
// per object and per part and nothing more (children and parts are linked through the objects
// themselves), names and transforms copied, references into the copied tree pointed at the copy,
// a virtual clone and destructor per part, each part registered in an update list; destroying
// unregisters and deletes. No pools and no handles: the least a design that makes real objects
// does.
#include <string>
#include <vector>

namespace objecttree {

struct Vec3f {
  float x = 0, y = 0, z = 0;
};

class Node;

class Part {
 public:
  virtual ~Part();
  // A heap copy with this part's fields (references still to the source tree).
  virtual Part* Clone() const = 0;
  // References into the tree being copied now point at its copy.
  virtual void Remap() {}
  virtual void Update() {}
  Node* owner = nullptr;
  Part* next = nullptr;  // the owner's next part
  int slot = -1;         // index in the update list, or -1
  bool enabled = true;
};

class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  ~Node();  // deletes its parts and children
  void AddPart(Part* p);
  void AddChild(Node* c);

  std::u16string name;
  std::u16string tag;
  int layer = 0;
  bool active = true;
  Vec3f position, rotation, scale{1, 1, 1};
  Node* parent = nullptr;
  Node* firstChild = nullptr;
  Node* lastChild = nullptr;
  Node* next = nullptr;  // the next sibling
  Part* firstPart = nullptr;
  Part* lastPart = nullptr;
  // Set on a source node while its tree is being copied: its copy.
  Node* copy = nullptr;
};

// The parts that run a frame, in registration order (null where one left).
struct UpdateList {
  std::vector<Part*> items;
  void Add(Part& p);
  void Remove(Part& p);
};

// The engine case's template: a root with `groups` groups of 21 children, each child with a
// spinner and a linker to its group (1 + 22 * groups objects).
Node* MakeTemplate(int groups);
Node* Instantiate(const Node& original, UpdateList& list);
void Destroy(Node* root, UpdateList& list);

}  // namespace objecttree
