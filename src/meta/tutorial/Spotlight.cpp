#include "meta/tutorial/Spotlight.h"

namespace holdout {

void Spotlight::OnEnable() {
    if (marks) marks->SetActive(false);
    if (curtain) curtain->hole = hole;
    OnLateUpdate();
}

void Spotlight::OnLateUpdate() {
    const Rect target = _target();
    if (target.Empty()) return;
    Object& self = GetObject();
    self.SetPosition(target.Center());
    self.SetSize(target.Size() / self.WorldScale());
    if (marks) marks->SetActive(true);
    if (speech) PlaceSpeech();
}

void Spotlight::PlaceSpeech() {
    const Object& self = GetObject();
    const float y = self.LocalPosition().y;
    const float reach = (self.Size().y + speech->Size().y) / 2;
    const float limit = (self.Parent()->Size().y - speech->Size().y) / 2;
    const float wanted = y < 0 ? y + reach + clearanceAbove : y - reach - clearanceBelow;
    speech->SetLocalPosition({0, std::max(-limit, std::min(wanted, limit))});
}

} // namespace holdout
