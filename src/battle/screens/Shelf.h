#pragma once

#include "ui/kit/Kit.h"

namespace holdout {

/// A scrolling grid that starts at its top whenever it is shown, and says so while it holds nothing.
class Shelf final : public Component {
public:
    struct Look {
        int columns;
        Vec2 cell, spacing;
        std::string_view emptyText, emptyIcon;
    };

    /// Fills a dark `parent` but for the insets. The items go under the object of the layout that it returns.
    static GridLayout& Build(Object& parent, Insets insets, const Look& look);

    void OnEnable() override { _view->SetOffset(0); }
    void OnLateUpdate() override { _emptyNote->SetActive(_view->content->ChildCount() == 0); }

private:
    Ref<ScrollView> _view;
    Ref<Object> _emptyNote;
};

} // namespace holdout
