/*
 * Each late update fits the object to the target's rectangle and then puts the speech above or
 * below it, so both follow a target that moves.
 */
#include "meta/tutorial/Spotlight.h"

namespace holdout {

void Spotlight::OnEnable() {
    if (marks) marks->SetActive(false);
    if (curtain && ring) curtain->OpenInside(*ring);
    OnLateUpdate();
}

void Spotlight::OnLateUpdate() {
    const Rect target = _target();
    if (target.Empty()) return;
    Object& self = GetObject();
    self.SetPosition(target.Center());
    // Target sizes are in screen points: 200 points under a world scale of 2 become a size of 100.
    self.SetSize(target.Size() / self.WorldScale());
    if (marks) marks->SetActive(true);
    if (speech) PlaceSpeech();
}

void Spotlight::PlaceSpeech() {
    const Object& self = GetObject();
    const Rect screen = self.Parent()->WorldRect();
    const float scale = self.WorldScale().y;
    Rect taken = self.WorldRect();
    const bool above = taken.Center().y < screen.Center().y;
    taken.max.y += clearanceAbove * scale;
    taken.min.y -= clearanceBelow * scale;
    if (const Rect other = alsoInView ? alsoInView() : Rect(); !other.Empty()) {
        taken = taken.Including(other.min).Including(other.max);
    }
    const float half = speech->Size().y * scale / 2;
    const float wanted = above ? taken.max.y + half : taken.min.y - half;
    // Clamped to the screen; the lower edge wins if the speech is taller than it.
    speech->SetPosition({screen.Center().x, std::max(screen.min.y + half, std::min(wanted, screen.max.y - half))});
}

} // namespace holdout
