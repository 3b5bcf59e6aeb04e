/*
 * Copies a tree in three walks: CopyNode clones nodes and parts and leaves on each source node a
 * pointer to its copy, Finish uses those pointers to remap references and registers the new parts,
 * and Forget clears them. Destroying takes the parts off the update list first, then deletes the
 * root, whose destructor takes the rest of the tree with it.
 */
#include "bench/core/ObjectTree.h"

namespace objecttree {

namespace {

class Spinner : public Part {
 public:
  float angle = 0, speed = 1;
  Part* Clone() const override { return new Spinner(*this); }
  void Update() override { angle += speed; }
};

class Linker : public Part {
 public:
  Node* target = nullptr;
  int weight = 0;
  Part* Clone() const override { return new Linker(*this); }
  void Remap() override {
    // A target outside the copied tree has a null copy, so the clone keeps pointing at the
    // original target.
    if (target && target->copy) target = target->copy;
  }
};

Node* CopyNode(const Node& src) {
  auto* n = new Node();
  n->name = src.name;
  n->tag = src.tag;
  n->layer = src.layer;
  n->active = src.active;
  n->position = src.position;
  n->rotation = src.rotation;
  n->scale = src.scale;
  const_cast<Node&>(src).copy = n;
  for (const Part* p = src.firstPart; p; p = p->next) {
    Part* c = p->Clone();
    // Clone copies the link and the slot too; a kept next would chain the new list into the
    // source's parts, since AddPart never clears it.
    c->next = nullptr;
    c->slot = -1;
    n->AddPart(c);
  }
  for (const Node* c = src.firstChild; c; c = c->next) n->AddChild(CopyNode(*c));
  return n;
}

// Once the whole copy exists: references remapped, parts registered.
void Finish(Node& n, UpdateList& list) {
  for (Part* p = n.firstPart; p; p = p->next) {
    p->Remap();
    list.Add(*p);
  }
  for (Node* c = n.firstChild; c; c = c->next) Finish(*c, list);
}

// Must run after Finish, which still reads these pointers; one left set would redirect a later
// copy whose linker targets this node from outside.
void Forget(const Node& src) {
  const_cast<Node&>(src).copy = nullptr;
  for (const Node* c = src.firstChild; c; c = c->next) Forget(*c);
}

void Unregister(Node& n, UpdateList& list) {
  for (Part* p = n.firstPart; p; p = p->next) list.Remove(*p);
  for (Node* c = n.firstChild; c; c = c->next) Unregister(*c, list);
}

}  // namespace

Part::~Part() = default;

Node::~Node() {
  for (Part* p = firstPart; p;) {
    Part* next = p->next;
    delete p;
    p = next;
  }
  for (Node* c = firstChild; c;) {
    Node* next = c->next;
    delete c;
    c = next;
  }
}

void Node::AddPart(Part* p) {
  p->owner = this;
  (lastPart ? lastPart->next : firstPart) = p;
  lastPart = p;
}

void Node::AddChild(Node* c) {
  c->parent = this;
  (lastChild ? lastChild->next : firstChild) = c;
  lastChild = c;
}

void UpdateList::Add(Part& p) {
  p.slot = static_cast<int>(items.size());
  items.push_back(&p);
}

void UpdateList::Remove(Part& p) {
  if (p.slot < 0) return;
  // A gap keeps the other parts' slots valid, and only trailing nulls are trimmed: from {a, b, c},
  // removing b leaves {a, null, c}, then removing c leaves {a}.
  items[p.slot] = nullptr;
  p.slot = -1;
  while (!items.empty() && !items.back()) items.pop_back();
}

Node* MakeTemplate(int groups) {
  auto* root = new Node();
  root->name = u"模板";
  for (int g = 0; g < groups; ++g) {
    auto* group = new Node();
    group->name = u"组";
    for (int c = 0; c < 21; ++c) {
      auto* child = new Node();
      child->name = u"子物体";
      child->position = {static_cast<float>(c), static_cast<float>(g), 0};
      auto* spinner = new Spinner();
      spinner->speed = 2;
      auto* linker = new Linker();
      linker->target = group;
      child->AddPart(spinner);
      child->AddPart(linker);
      group->AddChild(child);
    }
    root->AddChild(group);
  }
  return root;
}

Node* Instantiate(const Node& original, UpdateList& list) {
  Node* copy = CopyNode(original);
  copy->name += u"(Clone)";
  Finish(*copy, list);
  Forget(original);
  return copy;
}

void Destroy(Node* root, UpdateList& list) {
  Unregister(*root, list);
  delete root;
}

}  // namespace objecttree
