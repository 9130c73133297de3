#pragma once

// Declarations of this layer's classes that other headers name without needing their definitions.

namespace VRK {
class Camera;
class Light;
class Mesh;
class Picture;
class RenderTexture;
class Screen;
struct Shader;
class Texture;
} // namespace VRK

namespace VRK::Gl {
class Compositor;
class Painter;
class Window;
} // namespace VRK::Gl
