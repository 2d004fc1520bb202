#pragma once

#include "engine/gui/CanvasPart.h"
#include "framework/Engine.h"

namespace holdout {

/// Where a panel is drawn, back to front.
enum class CanvasLayer {
    Background = 0,
    Normal = 100,
    Navigation = 300,
    Setting = 310,
    Popup = 400,
    FlyIcon = 450,
    Mask = 460,
    Loading = 500,
    System = 600,
};

/// Base of every screen and popup. `UIManager` makes a panel once, and from then on only shows and hides it.
class PanelBase : public Component {
public:
    CanvasLayer canvasLayer = CanvasLayer::Normal;
    Ref<CanvasGroup> canvasGroup;

    CanvasLayer GetCanvasLayer() const { return canvasLayer; }
    CanvasGroup* GetCanvasGroup() const { return canvasGroup; }

    /// After the creation and enable callbacks, before the first opening. An override calls this one.
    virtual void OnPanelCreated();
    /// At every opening, also of a panel that was open already.
    virtual void OnPanelOpened() {}
    virtual void OnPanelClosed() {}
    virtual void OnPanelDestroyed() {}

    virtual void Open();
    virtual void Close();

    virtual void SetCanvasLayer(CanvasLayer layer) { canvasLayer = layer; }
    virtual void SetSiblingIndex(int siblingIndex) { GetObject().SetSiblingIndex(siblingIndex); }
    virtual void SetAlpha(float alpha);
    virtual void SetInteractable(bool interactable);
};

} // namespace holdout
