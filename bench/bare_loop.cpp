/*
 * Times a model's frames in a plain OpenGL ES loop. The platform's runtime first loads the model
 * and lists its shown meshes. A hidden SDL window then gives the context that takes the shaders
 * and the meshes, and a second runtime supplies the camera's matrices. ReadModel's runtime has
 * ended before the second one starts, and each GL helper needs the context to be current, so the
 * order of these steps matters. The same 120 camera positions are drawn twice: straight into a
 * single-sampled framebuffer, then into a multisampled one that is resolved into the first.
 */
#include "bare_loop.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "figures.h"
#include "platform/base/error.h"
#include "platform/bundle/bundle.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "render/framing.h"

namespace VRK::Bench {
namespace {

constexpr int Frames = 120;
constexpr int Width = 1280;
constexpr int Height = 800;

constexpr char VertexShader[] = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uObjectToClip;
uniform mat3 uNormalToView;
out vec3 vNormal;
void main() {
    vNormal = uNormalToView * aNormal;
    gl_Position = uObjectToClip * vec4(aPosition, 1.0);
}
)";

constexpr char FragmentShader[] = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
out vec4 color;
void main() {
    float light = max(dot(normalize(vNormal), normalize(vec3(-0.45, 0.6, -0.66))), 0.0);
    color = vec4(vec3(0.25 + 0.75 * light) * vec3(0.8, 0.5, 0.45), 1.0);
}
)";

/// One mesh of the model as the file has it.
struct Shape {
    // Shared, so that the mesh outlives the bundle and the runtime that ReadModel drops when it
    // returns.
    std::shared_ptr<const Mesh> mesh;
    /// In the model's space.
    Matrix4 transform;
    bool isDoubleSided = false;
};

/// The same, as the GPU holds it.
struct Part {
    Matrix4 transform;
    bool isDoubleSided = false;
    GLuint layout = 0;
    GLsizei indexCount = 0;
};

/// The meshes that the model's renderers show, with their places.
std::vector<Shape> ReadModel(const Path& model) {
    Runtime runtime;
    const Bundle bundle(model.filename(), std::make_shared<BundleContent>(BundleContent::Load(model)));
    const Ref<SceneObject> placed = PlaceModel(bundle);
    // Takes out the place that PlaceModel gave the model, so that the transforms below are in the
    // space in which CameraPose is given.
    const Matrix4 toModel = glm::inverse(placed->LocalToWorld());
    std::vector<Shape> shapes;
    for (const Ref<Renderer>& renderer : placed->FindAllInChildren<Renderer>()) {
        auto mesh = renderer->ShownMesh();
        if (!mesh) continue;
        // What the file marks as seen from both sides is drawn so, as a plain program that shows it rightly must.
        const bool isDoubleSided = std::ranges::any_of(renderer->SharedMaterials(), [](const auto& material) {
            // A null material, or one without the property, counts as culled. One material with
            // the value 0 makes the whole mesh double-sided, since the loop draws a mesh in a
            // single call.
            return material && material->Has("_Cull") && material->GetInt("_Cull") == 0;
        });
        shapes.push_back({std::move(mesh), toModel * renderer->Object().LocalToWorld(), isDoubleSided});
    }
    return shapes;
}

GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    // Compiling reports no failure by itself, so the status has to be asked for.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) throw Error("The bare loop's shader does not compile");
    return shader;
}

// Puts positions at location 0 and normals at location 1, as VertexShader declares them, and
// returns the vertex array that remembers both. There must be as many normals as positions, or a
// draw would read past the end of the normals; MeasureBareLoop checks this before it calls.
GLuint Upload(const MeshData& data) {
    GLuint layout = 0;
    std::array<GLuint, 3> buffers{};
    glGenVertexArrays(1, &layout);
    glGenBuffers(3, buffers.data());
    glBindVertexArray(layout);
    for (GLuint location = 0; location < 2; ++location) {
        const auto& values = location == 0 ? data.positions : data.normals;
        glBindBuffer(GL_ARRAY_BUFFER, buffers[location]);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(values) * sizeof(Vector3), values.data(), GL_STATIC_DRAW);
        // Records the buffer that is bound to GL_ARRAY_BUFFER at this moment, so the bind above
        // must come first. A stride of 0 means that the vectors are tightly packed.
        glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(location);
    }
    // This binding belongs to the bound vertex array, so a draw needs to bind only the layout to
    // find its indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(data.indices) * sizeof(std::uint32_t), data.indices.data(),
                 GL_STATIC_DRAW);
    return layout;
}

/// A framebuffer of colour and depth, with so many samples a pixel.
GLuint Framebuffer(int samples) {
    GLuint framebuffer = 0;
    std::array<GLuint, 2> buffers{};
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(2, buffers.data());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    for (const auto& [buffer, format, attachment] :
         {std::tuple(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0),
          std::tuple(buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT)}) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples make an ordinary single-sampled buffer. Both framebuffers share size and
        // formats, which resolving one into the other requires.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Width, Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("The bare loop's framebuffer is incomplete");
    return framebuffer;
}

/// An SDL window that is never shown, with an OpenGL ES 3.0 context.
class Context {
public:
    Context() {
        // The override outranks a driver named in the environment. SDL chooses the driver when
        // video starts, so the hint can be reset right after that.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("The bare loop has no video ({})", SDL_GetError());
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // SDL picks the window's format from these attributes, so they must be set before the
        // window is created.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        _window = SDL_CreateWindow("bare", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        // Creating the context also makes it current on this thread. Without a window it stays
        // null, so the one check below catches both failures.
        _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
        if (!_context) throw Error("The bare loop has no OpenGL ES 3.0 ({})", SDL_GetError());
    }
    // A copy would delete the same window and context a second time.
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() {
        // In the reverse order of their creation: the context needs its window, and both need the
        // video subsystem.
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

} // namespace

BareFrames MeasureBareLoop(const Path& model, const CameraPose& pose) {
    const std::vector<Shape> shapes = ReadModel(model);
    const Context context;

    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentShader));
    glLinkProgram(program);
    glUseProgram(program);
    const GLint objectToClip = glGetUniformLocation(program, "uObjectToClip");
    const GLint normalToView = glGetUniformLocation(program, "uNormalToView");

    std::vector<Part> parts;
    for (const auto& [mesh, transform, isDoubleSided] : shapes) {
        const MeshData& data = mesh->Data();
        // A mesh without exactly one normal for each position is left out of the loop altogether.
        if (data.normals.size() == data.positions.size())
            parts.push_back({transform, isDoubleSided, Upload(data), static_cast<GLsizei>(data.indices.size())});
    }

    // The camera's own matrices, so that it sees what the viewer's camera saw.
    Runtime runtime;
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->SetFieldOfView(pose.fieldOfView);
    // The turntable is only turned, never moved, so the camera swings round it at a constant
    // distance. The pose is set after the parent, which makes it relative to the turntable.
    const Ref<SceneObject> turntable = SceneObject::Create("Turntable");
    camera->Object().SetParent(turntable);
    camera->Object().SetLocalPosition(pose.position);
    camera->Object().SetLocalRotation(pose.rotation);
    // The cast keeps the division from being one of integers: 1280 / 800 would be 1, not 1.6.
    const Matrix4 projection = camera->Projection(static_cast<float>(Width) / Height);

    const GLuint resolved = Framebuffer(0);
    const GLuint samples = Framebuffer(4);
    glEnable(GL_DEPTH_TEST);
    glViewport(0, 0, Width, Height);

    const auto measure = [&](bool isMultisampled) {
        FrameTimes frames;
        // The sine below takes radians, so 120 frames span 11.9 of them, nearly two full swings:
        // frame 16 stands at about 20 degrees and frame 47 at about -20.
        for (int i = 0; i < Frames; ++i) {
            // The camera goes round the model, to and fro, as a drag in the viewer turns it.
            turntable->SetEulerAngles({0, 20 * std::sin(static_cast<float>(i) / 10), 0});
            const Matrix4 worldToView = camera->WorldToView();
            // The clock starts once the camera's matrix is known, so that the platform's share of
            // the work is not counted.
            const double start = Now();
            // Bound anew for each frame, since the resolve below leaves different framebuffers
            // bound for reading and drawing.
            glBindFramebuffer(GL_FRAMEBUFFER, isMultisampled ? samples : resolved);
            glClearColor(0.2f, 0.2f, 0.22f, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            for (const Part& part : parts) {
                const Matrix4 toView = worldToView * part.transform;
                const Matrix4 toClip = projection * toView;
                // The inverse transpose keeps normals upright on surfaces that are scaled
                // unevenly. Twice the width along x turns the normal (1, 1, 0) into (0.5, 1, 0),
                // still perpendicular to the slope, which went from (1, -1, 0) to (2, -1, 0).
                const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toView)));
                glUniformMatrix4fv(objectToClip, 1, GL_FALSE, &toClip[0][0]);
                glUniformMatrix3fv(normalToView, 1, GL_FALSE, &normals[0][0]);
                (part.isDoubleSided ? glDisable : glEnable)(GL_CULL_FACE);
                // A mirroring transform flips the sign of the determinant and the winding on
                // screen together. With one fixed front face, culling would remove the visible
                // side of mirrored parts.
                glFrontFace(glm::determinant(glm::mat3(toView)) < 0 ? GL_CCW : GL_CW);
                glBindVertexArray(part.layout);
                glDrawElements(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT, nullptr);
            }
            if (isMultisampled) {
                // The resolve is part of the timed frame. It needs equal rectangles on both sides,
                // and only colour is wanted afterwards.
                glBindFramebuffer(GL_READ_FRAMEBUFFER, samples);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
                glBlitFramebuffer(0, 0, Width, Height, 0, 0, Width, Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            }
            // Waits until the GPU is done. Without it the time would cover little more than
            // queueing the commands.
            glFinish();
            frames.Add(Now() - start);
        }
        return frames;
    };
    // Each the statistic of the viewer's frames that it is set against: the lower quartile of those drawn while the
    // model turns, the median of the five at rest.
    return {.plain = measure(false).LowerQuartile(), .multisampled = measure(true).Median()};
}

} // namespace VRK::Bench
