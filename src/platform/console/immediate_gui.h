#pragma once

#include <functional>

#include "platform/render/rendering.h"

struct ImGuiContext;
struct ImDrawList;

namespace VRK {

/// Dear ImGui on the platform's input and rendering. It lies over all else, and keeps the input that it uses from it.
class ImmediateGui : public Owner, public IDrawable {
public:
    ImmediateGui();
    ~ImmediateGui() override;

    /// Runs one frame of it. To be called right after the input has been read.
    void RunFrame(const std::function<void()>& describe);

    void CollectDraws(const Camera* camera, View& view) override;

private:
    void FeedInput() const;
    void TakeDraws(const ImDrawList& list, const std::shared_ptr<Mesh>& mesh);

    ImGuiContext* _context;
    std::shared_ptr<Material> _material;
    /// Kept from frame to frame, so that a window that has not changed is not drawn again.
    std::vector<std::shared_ptr<Mesh>> _meshes;
    DrawList _draws;
};

} // namespace VRK
