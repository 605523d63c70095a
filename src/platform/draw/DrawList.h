// The draw pass's list: every visual of its own (a sprite, a root canvas, a particle system) with its
// place in the draw order — sorting layer, order in the layer, then hierarchy order.
#pragma once

#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/camera/View.h"
#include "platform/scene/GameObject.h"

namespace tr {

class Component;

// What a visual draws with.
struct DrawContext {
    IRenderer& renderer;
    const View& view;
    float ppu;
};

class DrawList {
public:
    using DrawFn = void (*)(const Component&, DrawContext&);
    struct Item {
        int layer, order;
        long long seq;
        const Component* component;
        DrawFn draw;
    };

    // Called by a type's collectDraw hook.
    void Add(const std::string& sortingLayer, int sortingOrder, const Component& c, DrawFn draw);
    void SetSequence(long long seq) { m_seq = seq; }
    // Stable order: layer, then order, then hierarchy.
    void Sort();
    const std::vector<Item>& Items() const { return m_items; }

private:
    std::vector<Item> m_items;
    long long m_seq = 0;
};

// A world matrix's scale (the y scale negative when it mirrors) and rotation in degrees.
void MatrixParts(const Affine& m, float* sx, float* sy, float* angleDeg);

}  // namespace tr
