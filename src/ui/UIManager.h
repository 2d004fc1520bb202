#pragma once

#include "framework/Singleton.h"
#include "ui/PanelBase.h"

#include <map>
#include <optional>
#include <typeindex>
#include <vector>

namespace holdout {

/// What the start-up needs of screens that this layer cannot see.
struct StartUpScreens {
    /// Opens BGPanel on Background, HeaderPanel and NavigationPanel on Navigation, and runs the bar's OnClickHome.
    Action openHome;
    /// Opens TurorialPanel, unstacked on its own layer.
    Action openTutorial;
    Action startStep6;    ///< TurorialPanel::StartStep6
    Action startTutorial; ///< TurorialPanel::StartTutorial
    Action openPlayUI;    ///< HomePanel::OpenPlayUI
};

/// Creates, shows, stacks and orders the panels, which are the children of its object, the screen canvas.
class UIManager final : public Welk::Singleton<UIManager> {
public:
    static constexpr int LAYER_INDEX_SPACING = 1000;
    using PanelList = std::vector<Ref<PanelBase>>;

    /// Filled by the application. While it is empty, the start-up and `OpenHomePanel` do nothing.
    static inline std::optional<StartUpScreens> startUpScreens;

    /// Without a layer the panel keeps its own. Null, with an error line, when it has no template.
    template <class T>
    T* OpenPanel(bool isStack, std::optional<CanvasLayer> canvasLayer = {}) {
        const auto makesPanel = [](const Template& prefab) { return prefab.Makes<T>(); };
        return dynamic_cast<T*>(Open(typeid(T), makesPanel, isStack, canvasLayer));
    }
    /// Open or closed; null when it was never created.
    template <class T>
    T* GetPanel() const {
        return dynamic_cast<T*>(Cached(typeid(T)));
    }
    /// Closes the top of the stack.
    void ClosePanel();
    /// Pops the stack only when the panel is its top.
    template <class T>
    void ClosePanel() {
        CloseCached(typeid(T));
    }
    template <class T>
    void DestroyPanel() {
        DestroyCached(typeid(T));
    }
    template <class T>
    void SetPanelAlpha(float alpha) {
        if (PanelBase* panel = Cached(typeid(T))) panel->SetAlpha(alpha);
    }

    void BringToFront(PanelBase* panel);
    /// The drawing order follows at the next opening or closing.
    void UpdatePanelLayer(PanelBase* panel, CanvasLayer newLayer);

    /// Every panel ever created, open or closed.
    const std::map<std::type_index, Ref<PanelBase>>& OpenPanels() const { return _openPanels; }
    /// Bottom first; a panel may be in it more than once.
    const PanelList& ActivePanelStack() const { return _activePanelStack; }
    /// The open panels of each layer, bottom first.
    const std::map<CanvasLayer, PanelList>& LayerPanels() const { return _layerPanels; }

    /// The home screens, and the second tutorial when that is due.
    void OpenHomePanel();

    void OnCreate() override;
    /// The start-up: the home screens and, on the very first run, straight on into the tutorial battle.
    void OnFirstFrame() override;

private:
    using Matcher = bool (*)(const Template&);

    void LoadPanelPrefabs();
    void InitializeLayers();
    PanelBase* Cached(const std::type_info& type) const;
    PanelBase* Open(const std::type_info& type, Matcher matches, bool isStack, std::optional<CanvasLayer> layer);
    PanelBase* Instantiate(const std::type_info& type, Matcher matches);
    void CloseCached(const std::type_info& type);
    void DestroyCached(const std::type_info& type);
    void Close(PanelBase& panel);
    bool Unfile(const PanelBase& panel);
    void Reorder();

    std::map<std::type_index, Ref<PanelBase>> _openPanels;
    PanelList _activePanelStack;
    std::vector<const Template*> _panelPrefabs;
    std::map<CanvasLayer, PanelList> _layerPanels;
    std::map<CanvasLayer, int> _layerBaseSiblingIndex;
};

} // namespace holdout
