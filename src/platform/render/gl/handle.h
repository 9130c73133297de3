/*
 * Ties a GL name's life to a C++ object: `Handle` takes the create and delete functions as
 * template arguments, and two adapters turn GL's calls for arrays of names into calls for one.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace VRK::Gl {

/// Owns a GL object. It is made and dropped while its context is current, which `Screen` sees to.
template <GLuint (*Create)(), void (*Delete)(GLuint)>
class Handle {
public:
    Handle() : _name(Create()) {}
    // Leaves 0 in `other`, which GL's delete calls ignore, so the name is deleted once.
    Handle(Handle&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    // The name held before passes to `other` and lives until that is destroyed.
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~Handle() { Delete(_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name;
};

template <auto Generate>
GLuint GenerateOne() {
    GLuint name = 0;
    Generate(1, &name);
    return name;
}

template <auto Delete>
void DeleteOne(GLuint name) {
    Delete(1, &name);
}

using BufferHandle = Handle<GenerateOne<glGenBuffers>, DeleteOne<glDeleteBuffers>>;
using FramebufferHandle = Handle<GenerateOne<glGenFramebuffers>, DeleteOne<glDeleteFramebuffers>>;
using ProgramHandle = Handle<glCreateProgram, glDeleteProgram>;
using RenderbufferHandle = Handle<GenerateOne<glGenRenderbuffers>, DeleteOne<glDeleteRenderbuffers>>;
using TextureHandle = Handle<GenerateOne<glGenTextures>, DeleteOne<glDeleteTextures>>;
using VertexArrayHandle = Handle<GenerateOne<glGenVertexArrays>, DeleteOne<glDeleteVertexArrays>>;

// Only for state of one value: GL_VIEWPORT, say, writes four and would overrun `value`. A name GL
// rejects gives 0.
inline int GetInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace VRK::Gl
