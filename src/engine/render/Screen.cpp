/*
 * Draw begins a frame on the device, then has the live renderers draw in order into one painter,
 * whose batch is flushed at the end. Capture and SavePicture go through Draw too, so each call
 * renders a new frame. The size, the painter and the list of renderers are shared state that
 * outlives the frame.
 */
#include "engine/render/Screen.h"

#include <stb_image_write.h>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/PainterImpl.h"
#include "engine/render/Renderer.h"

namespace engine::Screen {
namespace {

struct State {
    Vec2i size = kReferenceSize;
    std::optional<Painter> painter; ///< From the first drawing on.
    std::vector<Renderer*> renderers;
};

void DrawRenderers(Painter& painter, const Camera* camera) {
    auto& renderers = Immortal<State>().renderers;
    Renderer::ListLive(renderers);
    const Affine worldToScreen = camera ? camera->ToScreen() : Affine();
    for (Renderer* renderer : renderers) {
        const bool inWorld = renderer->sortingLayer != SortingLayer::Screen;
        // Without a camera, the renderers of the Screen layer are still drawn.
        if (inWorld && !camera) continue;
        painter.SetView(inWorld ? worldToScreen : Affine());
        // A clip that one renderer left pushed, say because its Draw threw, must not cut the next
        // one.
        painter.GetImpl().batch.ResetClip({Vec2(0), Size()});
        Log::Guard([&] { renderer->Draw(painter); });
    }
    painter.GetImpl().batch.Flush();
}

} // namespace

Vec2i Size() { return Immortal<State>().size; }

// At least 1 each way, so that neither side is zero or negative.
void SetSize(Vec2i size) { Immortal<State>().size = {std::max(size.x, 1), std::max(size.y, 1)}; }

float Scale() {
    // The smaller ratio wins, so the reference area fits: 1500 by 1334 gives ratios 2 and 1, hence
    // a scale of 1.
    const Vec2 ratio = Vec2(Size()) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

bool Draw() {
    Device* device = Device::Get();
    if (!device) return false;
    auto& painter = Immortal<State>().painter;
    if (!painter) painter.emplace(*device);

    const Camera* camera = Camera::Main();
    device->BeginFrame(Size(), camera ? camera->background : kBlack);
    DrawRenderers(*painter, camera);
    return true;
}

// The painter exists only once Draw has found a device; before that the count is 0.
int DrawCalls() { return Immortal<State>().painter ? Device::Get()->DrawCalls() : 0; }

std::vector<Pixel> Capture() { return Draw() ? Device::Get()->ReadFrame() : std::vector<Pixel>(); }

bool SavePicture(const std::filesystem::path& file) {
    const std::vector<Pixel> pixels = Capture();
    if (pixels.empty()) return false;
    // A stride of 0 means tightly packed rows, and a result of 0 means failure.
    if (stbi_write_png(file.c_str(), Size().x, Size().y, sizeof(Pixel), pixels.data(), 0) != 0) return true;
    Log::Error("Cannot write {}", file.string());
    return false;
}

} // namespace engine::Screen
