/*
 * Draws a scene in two steps: it gathers the drawables depth first from the roots, then sorts them
 * by order and draws them onto the cleared renderer. Equal orders thus fall back to the place in
 * the hierarchy. If the renderer asks for it, a second walk over the same roots lets drawables
 * announce what their hidden parts would draw.
 */
#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Drawable.h"

namespace engine {
namespace {

struct Entry {
  int order;
  Drawable* drawable;
};

// An inactive object ends the walk, so its whole subtree is left out. An object's own drawables
// come before its children's.
void Collect(const GameObject& object, std::vector<Entry>& out) {
  if (!object.activeInHierarchy() || object.destroyed()) return;
  for (const auto& c : object.components())
    if (auto* d = dynamic_cast<Drawable*>(c.get()); d && d->IsAlive() && d->enabled() && d->DrawnOnItsOwn())
      out.push_back({d->sortingOrder, d});
  for (const GameObject* child : object.children()) Collect(*child, out);
}

// Unlike Collect, this walk goes into inactive objects, since those are hidden now; only a
// destroyed one ends it.
void PrepareHidden(const GameObject& object, DrawContext& context) {
  if (object.destroyed()) return;
  for (const auto& c : object.components())
    if (auto* d = dynamic_cast<Drawable*>(c.get()); d && d->IsAlive() && d->enabled() && d->DrawnOnItsOwn())
      d->PrepareHidden(context);
  for (const GameObject* child : object.children()) PrepareHidden(*child, context);
}

}  // namespace

void DrawScene(const Scene& scene, Renderer& renderer, Color background) {
  std::vector<Entry> entries;
  for (const GameObject* root : scene.RootObjects()) Collect(*root, entries);
  // Has to be stable: A, B, C with orders 1, 0, 1 must come out as B, A, C.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.order < b.order; });
  renderer.Clear(background);
  DrawContext context{renderer,
                      {static_cast<float>(renderer.width()), static_cast<float>(renderer.height())}};
  for (const Entry& e : entries) e.drawable->Draw(context);
  if (renderer.WantsHidden())
    for (const GameObject* root : scene.RootObjects()) PrepareHidden(*root, context);
}

}  // namespace engine
