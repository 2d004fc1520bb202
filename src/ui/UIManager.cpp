/*
 * Keeps one instance of each panel type, made from its template on first opening and reused after
 * closing. Opening files the panel at the end of its layer's list, and closing takes it out;
 * Reorder then turns the lists into sibling indices. The stack is separate from the layers and
 * only decides what the untyped ClosePanel closes next.
 */
#include "ui/UIManager.h"

#include "engine/gui/Canvas.h"
#include "framework/ResourceLoader.h"
#include "ui/UIPanelAssets.h"

namespace holdout {

void UIManager::OnCreate() {
    Singleton::OnCreate();
    // An object already marked for destruction must not load templates or set up layers.
    if (GetObject().IsDoomed()) return;
    GetObject().GetOrAdd<Canvas>();
    LoadPanelPrefabs();
    InitializeLayers();
}

void UIManager::LoadPanelPrefabs() {
    const auto* assets = Welk::ResourceLoader::Load<UIPanelAssets>(UIPanelAssets::kName);
    if (!assets) return;
    for (const Template* prefab : assets->panelPrefabs) {
        if (prefab && std::ranges::count(_panelPrefabs, prefab) == 0) _panelPrefabs.push_back(prefab);
    }
}

void UIManager::InitializeLayers() {
    using enum CanvasLayer;
    _layerPanels.clear();
    _layerBaseSiblingIndex.clear();
    int base = 0;
    for (CanvasLayer layer : {Background, Normal, Navigation, Setting, Popup, FlyIcon, Mask, Loading, System}) {
        _layerPanels[layer] = {};
        // Background starts at 0, Normal at 1000 and System at 8000, so a layer has room for 1000
        // panels before it runs into the next.
        _layerBaseSiblingIndex[layer] = base;
        base += LAYER_INDEX_SPACING;
    }
}

PanelBase* UIManager::Cached(const std::type_info& type) const {
    const auto found = _openPanels.find(type);
    return found == _openPanels.end() ? nullptr : found->second.Get();
}

PanelBase* UIManager::Open(const std::type_info& type, Matcher matches, bool isStack,
                           std::optional<CanvasLayer> layer) {
    PanelBase* panel = Cached(type);
    const bool isNew = !panel;
    if (isNew) panel = Instantiate(type, matches);
    if (!panel) return nullptr;

    UpdatePanelLayer(panel, layer.value_or(panel->canvasLayer));
    if (isNew) {
        // Recorded before the callback, so that GetPanel finds the panel from inside
        // OnPanelCreated.
        _openPanels[type] = panel;
        Log::Guard([&] { panel->OnPanelCreated(); });
    }
    // A known panel is on the stack while it opens; a new one joins afterwards.
    if (isStack && !isNew) _activePanelStack.emplace_back(panel);
    Log::Guard([&] { panel->Open(); });
    if (isStack && isNew) _activePanelStack.emplace_back(panel);
    Reorder();
    return panel;
}

PanelBase* UIManager::Instantiate(const std::type_info& type, Matcher matches) {
    // The first match in catalogue order wins.
    const auto prefab = std::ranges::find_if(_panelPrefabs, [&](const Template* each) { return matches(*each); });
    if (prefab == _panelPrefabs.end()) {
        Log::Error("[UIManager] 未找到Panel预制体: {}", TypeName(type));
        return nullptr;
    }
    Object& instance = (*prefab)->Instantiate(&GetObject());
    PanelBase* panel = instance.Get<PanelBase>();
    if (!panel) {
        Log::Error("[UIManager] Panel预制体缺少PanelBase组件: {}", TypeName(type));
        // Without this the unusable instance would stay behind as a child of the manager.
        instance.Destroy();
    }
    return panel;
}

void UIManager::ClosePanel() {
    if (_activePanelStack.empty()) return;
    PanelBase* panel = _activePanelStack.back();
    _activePanelStack.pop_back();
    if (panel) Close(*panel);
}

void UIManager::CloseCached(const std::type_info& type) {
    PanelBase* panel = Cached(type);
    if (!panel) return;
    // A panel lower in the stack keeps its entry when closed this way, so a later untyped
    // ClosePanel can still reach it.
    if (!_activePanelStack.empty() && _activePanelStack.back() == panel) _activePanelStack.pop_back();
    Close(*panel);
}

void UIManager::DestroyCached(const std::type_info& type) {
    PanelBase* panel = Cached(type);
    if (!panel) return;
    // Erases every entry, not just the top, since a panel stacked twice would otherwise leave one
    // behind.
    std::erase(_activePanelStack, panel);
    Close(*panel);
    panel->GetObject().Destroy();
    _openPanels.erase(type);
    panel->OnPanelDestroyed();
}

void UIManager::Close(PanelBase& panel) {
    Log::Guard([&] { panel.Close(); });
    Unfile(panel);
    Reorder();
}

void UIManager::BringToFront(PanelBase* panel) {
    // Unfile succeeds only for a panel that is in its layer's list, so a closed one is not filed
    // again.
    if (panel && Unfile(*panel)) _layerPanels[panel->canvasLayer].emplace_back(panel);
    Reorder();
}

void UIManager::UpdatePanelLayer(PanelBase* panel, CanvasLayer newLayer) {
    if (!panel) return;
    // Must come before the layer changes: Unfile searches the list of the panel's present layer,
    // and would miss the old entry afterwards.
    Unfile(*panel);
    panel->SetCanvasLayer(newLayer);
    _layerPanels[newLayer].emplace_back(panel);
}

bool UIManager::Unfile(const PanelBase& panel) { return std::erase(_layerPanels[panel.canvasLayer], &panel) > 0; }

void UIManager::Reorder() {
    for (const auto& [layer, panels] : _layerPanels) {
        int index = _layerBaseSiblingIndex[layer];
        for (PanelBase* panel : panels) {
            // Null entries are skipped and use up no index.
            if (panel) panel->SetSiblingIndex(index++);
        }
    }
}

} // namespace holdout
