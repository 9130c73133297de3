/*
 * Carries Dear ImGui through a frame: input is copied into the library, the caller describes its
 * windows, and the resulting lists become meshes and draws. `RunFrame` leaves the draws in
 * `_draws`, and `CollectDraws` hands them over whenever it is called without a camera, so a frame
 * stays on show until the next one replaces it. The library counts y from the top and the platform
 * from the bottom, so the pointer, the vertices and the clip rectangles are all turned round by
 * the screen's height.
 */
#include "platform/console/immediate_gui.h"

#include <limits>

#include <imgui.h>

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace VRK {

namespace {

// The pairs serve twice: the constructor enters the platform's key numbers in `KeyMap`, and
// `FeedInput` uses those numbers as places in `KeysDown`, so each must be a valid index there. A
// key that is not listed can still type text, which arrives through the keystrokes.
constexpr std::pair<ImGuiKey, Key> EditingKeys[]{
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_KeyPadEnter, Key::KeypadEnter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_Z, Key::Z},
};

/// The rows stay in the library's order, which is the one that its texture coordinates count in.
std::shared_ptr<Material> MakeFontMaterial(ImFontAtlas& fonts) {
    // The atlas keeps ownership of these pixels, so they are copied.
    unsigned char* pixels = nullptr;
    Vector2Int size;
    fonts.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    Picture atlas(size);
    std::copy_n(pixels, atlas.Pixels().size(), atlas.Pixels().begin());

    auto material = std::make_shared<Material>("Unlit");
    material->SetRenderMode(RenderMode::Fade);
    material->Set("_MainTex", std::make_shared<Texture>(std::move(atlas)));
    // Depth is ignored, so nothing in the scene can cover the windows.
    material->Set("_ZTest", Comparison::Always);
    // Turning y round reverses the winding of the triangles, so culling by side could remove them.
    material->Set("_Cull", Culling::Off);
    return material;
}

} // namespace

ImmediateGui::ImmediateGui() : _context(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Without a name, the library neither loads nor saves its window settings.
    io.IniFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset; // A page of text outgrows its 16-bit indices.
    for (const auto& [theirs, ours] : EditingKeys) io.KeyMap[theirs] = static_cast<int>(ours);

    // Asking for the atlas's pixels also builds it, which must have happened before the first
    // `NewFrame`.
    _material = MakeFontMaterial(*io.Fonts);
    Service<Rendering>().Add(this);
}

ImmediateGui::~ImmediateGui() {
    Service<Rendering>().Remove(this);
    ImGui::DestroyContext(_context);
}

void ImmediateGui::RunFrame(const std::function<void()>& describe) {
    // The current context is global to the library, so another instance may have changed it since.
    ImGui::SetCurrentContext(_context);
    FeedInput();
    ImGui::NewFrame();
    // `NewFrame` works out these two flags from the input just fed, so the input can be withheld
    // from the rest of the program only after it.
    if (ImGui::GetIO().WantCaptureMouse) Service<Input>().SwallowPointer();
    if (ImGui::GetIO().WantCaptureKeyboard) Service<Input>().SwallowKeys();

    describe();
    ImGui::Render();

    const ImDrawData& data = *ImGui::GetDrawData();
    // Meshes are reused by position and their number never falls; those beyond this frame's lists
    // are simply not drawn.
    _draws.clear();
    while (std::ssize(_meshes) < data.CmdListsCount) _meshes.push_back(std::make_shared<Mesh>());
    for (int i = 0; i < data.CmdListsCount; ++i) TakeDraws(*data.CmdLists[i], _meshes[i]);
}

void ImmediateGui::CollectDraws(const Camera* camera, View& view) {
    if (!camera) view.draws.insert(view.draws.end(), _draws.begin(), _draws.end());
}

void ImmediateGui::FeedInput() const {
    const Input& input = Service<Input>();
    const Vector2 size = Service<Screen>().Size();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {size.x, size.y};
    // The library demands a time step above zero, even when no time has passed.
    io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
    io.MousePos = {input.MousePosition().x, size.y - input.MousePosition().y};
    io.MouseDown[0] = input.IsHeld(Key::MouseLeft);
    io.MouseWheel = input.WheelDelta().y;
    io.KeyCtrl = input.IsControlHeld();
    io.KeyShift = input.IsShiftHeld();
    for (const auto& [theirs, ours] : EditingKeys) io.KeysDown[io.KeyMap[theirs]] = input.IsHeld(ours);
    for (const Keystroke& keystroke : input.Keystrokes()) io.AddInputCharactersUTF8(keystroke.text.c_str());
}

void ImmediateGui::TakeDraws(const ImDrawList& list, const std::shared_ptr<Mesh>& mesh) {
    const float height = ImGui::GetIO().DisplaySize.y;

    MeshData data;
    data.indices.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        data.positions.emplace_back(vertex.pos.x, height - vertex.pos.y, 0);
        data.uvs.emplace_back(vertex.uv.x, vertex.uv.y);
        data.colors.push_back({color.x, color.y, color.z, color.w});
    }
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4& clip = command.ClipRect;
        // The sub-mesh index is the size before the push below, and so names the one about to be
        // added. The clip holds left, top, right and bottom: at a height of 1080, a top of 100 and
        // a bottom of 300 become 980 and 780.
        _draws.push_back({
            .mesh = mesh,
            .material = _material,
            .subMesh = static_cast<int>(data.subMeshes.size()),
            .sortingOrder = std::numeric_limits<int>::max(),
            .sortPoint = Vector3(),
            .scissor = Rect::FromCorners({clip.x, height - clip.w}, {clip.z, height - clip.y}),
            .needsAntialiasing = false,
        });
        data.subMeshes.push_back({command.IdxOffset, command.ElemCount});
        // A command's indices count from its own first vertex. With an offset of 60000, a stored 5
        // becomes 60005, its place in the whole mesh.
        for (unsigned i = 0; i < command.ElemCount; ++i) data.indices[command.IdxOffset + i] += command.VtxOffset;
    }
    mesh->SetData(std::move(data));
}

} // namespace VRK
