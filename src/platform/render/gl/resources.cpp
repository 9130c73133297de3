#include "platform/render/gl/resources.h"

#include <limits>

#include "platform/base/error.h"
#include "platform/base/log.h"

namespace VRK::Gl {
namespace {

constexpr int Samples = 4;

struct Channel {
    template <class T>
    Channel(const std::vector<T>& values)
        : bytes(std::as_bytes(std::span(values))), floats(sizeof(T) / sizeof(float)) {}

    std::span<const std::byte> bytes;
    int floats;
};

/// In the order of the locations in prelude.glsl.
std::vector<Channel> ChannelsOf(const MeshData& data) {
    std::vector<Channel> channels{data.positions, data.normals, data.tangents, data.uvs, data.colors};
    channels.insert(channels.end(), data.extras.begin(), data.extras.end());
    return channels;
}

GLenum FormatOf(PixelFormat format) {
    constexpr std::array formats{GL_RGBA, GL_RED, GL_RG};
    return formats[static_cast<int>(format)];
}

GLint InternalFormatOf(PixelFormat format) {
    constexpr std::array formats{GL_RGBA8, GL_R8, GL_RG8};
    return formats[static_cast<int>(format)];
}

void Apply(const Sampling& sampling) {
    constexpr std::array wraps{GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    constexpr std::array filters{GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wraps[static_cast<int>(sampling.wrapU)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wraps[static_cast<int>(sampling.wrapV)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filters[static_cast<int>(sampling.filter)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    sampling.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
}

void Upload(const Picture& picture, const PixelRect& area) {
    if (area.IsEmpty()) return;

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.Width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, FormatOf(picture.Format()),
                    GL_UNSIGNED_BYTE, &picture.Row(area.y)[static_cast<std::size_t>(area.x) * picture.BytesPerPixel()]);
}

/// The levels below the picture's, into the texture's storage of them: those made beforehand where they fit, else made
/// here. A software driver's own generation takes a tenth of a second for a large picture, much of it to compile what
/// it draws them with.
void UploadMipmaps(const Picture& picture, std::span<const Picture> made) {
    if (picture.Size() == Vector2Int(1)) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Picture halved;
    const Picture* level = &picture;
    for (std::size_t index = 0; level->Size() != Vector2Int(1); ++index) {
        const bool fits = index < made.size() && made[index].Size() == glm::max(level->Size() / 2, 1) &&
                          made[index].Format() == level->Format();
        if (fits) {
            level = &made[index];
        } else {
            // Each from the one above, made or not; a level halved from itself is whole before it replaces it.
            made = {};
            halved = level->Halved();
            level = &halved;
        }
        glPixelStorei(GL_UNPACK_ROW_LENGTH, level->Width());
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(index + 1), 0, 0, level->Width(), level->Height(),
                        FormatOf(level->Format()), GL_UNSIGNED_BYTE, level->Pixels().data());
    }
}

/// Of a whole mipmap whose largest level is that large.
GLsizei LevelCount(Vector2Int size) {
    GLsizei count = 1;
    for (int side = std::max(size.x, size.y); side > 1; side /= 2) ++count;
    return count;
}

/// A texture without pixels is clear. Cleared by the GPU, one of the screen's size takes the heap no picture of
/// 4 MB to send. What is bound is left as it was, as a texture can be made in the middle of a draw.
void ClearTexture(GLuint texture) {
    GLint drawn = 0, read = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    const GLboolean isScissored = glIsEnabled(GL_SCISSOR_TEST);
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    {
        const FramebufferHandle framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    if (isScissored) glEnable(GL_SCISSOR_TEST);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
}

void Attach(GLenum attachment, GLuint buffer, GLenum format, Vector2Int size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void CheckFramebuffer(Vector2Int size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The graphics driver cannot draw a picture of {}x{} pixels", size.x, size.y);
    }
}

} // namespace

void MeshCopy::Update(const Mesh& mesh) {
    if (mesh.Revision() == _revision) return;

    const GLenum usage = std::exchange(_revision, mesh.Revision()) == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    const MeshData& data = mesh.Data();
    _isConsistent = data.IsConsistent();
    if (!_isConsistent)
        return Log::Error("A mesh is not drawn, because its channels or indices do not fit its vertices");

    glBindVertexArray(_layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    // The meshes of a model as exported are mostly of fewer vertices than 16 bits count, and their indices the half of
    // what the driver holds for them.
    const bool isShort = data.positions.size() <= std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1;
    _indexType = isShort ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    if (isShort) {
        const std::vector<std::uint16_t> shorter(data.indices.begin(), data.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(shorter))), shorter.data(), usage);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(data.indices))), data.indices.data(),
                     usage);
    }

    const std::vector<Channel> channels = ChannelsOf(data);
    GLsizeiptr size = 0;
    for (const Channel& channel : channels) size += std::ssize(channel.bytes);
    _bytes = static_cast<std::size_t>(size) + data.indices.size() * IndexBytes();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, usage);

    GLintptr offset = 0;
    for (GLuint location = 0; location < channels.size(); ++location) {
        const auto& [bytes, floats] = channels[location];
        if (bytes.empty()) {
            glDisableVertexAttribArray(location);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, std::ssize(bytes), bytes.data());
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(offset));
        glEnableVertexAttribArray(location);
        offset += std::ssize(bytes);
    }
}

bool MeshCopy::Bind() const {
    constexpr GLuint ColorLocation = 4;
    glBindVertexArray(_layout);
    glVertexAttrib4f(ColorLocation, 1, 1, 1, 1);
    return _isConsistent;
}

void TextureCopy::Update(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (texture.Revision() == _revision) return;

    const Picture& picture = texture.GetPicture();
    const bool hasLevels = texture.GetSampling().filter == TextureFilter::Mipmaps;
    const bool fits =
        _revision != 0 && texture.Size() == _size && texture.Format() == _format && hasLevels == _hasLevels;
    if (fits) {
        Upload(picture, texture.ChangesSince(_revision));
    } else {
        Allocate(texture);
    }
    if (hasLevels) {
        // A picture that was cleared or made smaller to fit is left to the driver.
        if (picture.Size() == _size) {
            UploadMipmaps(picture, texture.Levels());
        } else {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
    }
    _revision = texture.Revision();
    texture.NoteSent();
}

void TextureCopy::Allocate(const Texture& texture) {
    const Picture& picture = texture.GetPicture();
    _size = glm::clamp(texture.Size(), 1, GetInteger(GL_MAX_TEXTURE_SIZE));
    _format = texture.Format();
    _framebuffer.reset();
    _depth.reset();
    const bool hadLevels = std::exchange(_hasLevels, texture.GetSampling().filter == TextureFilter::Mipmaps);
    if (_revision != 0 && (hadLevels || _hasLevels)) {
        // The storage of a mipmap is made whole at once and for good: another texture takes its place.
        _texture = TextureHandle();
        glBindTexture(GL_TEXTURE_2D, _texture);
    }
    Apply(texture.GetSampling());
    if (_hasLevels) {
        // Given a level at a time, with the storage of each made as it came, a model's maps took the software driver
        // twice as long to take in.
        glTexStorage2D(GL_TEXTURE_2D, LevelCount(_size), InternalFormatOf(_format), _size.x, _size.y);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, InternalFormatOf(_format), _size.x, _size.y, 0, FormatOf(_format),
                     GL_UNSIGNED_BYTE, nullptr);
    }

    const PixelRect whole{0, 0, _size.x, _size.y};
    if (picture.Pixels().empty()) return ClearTexture(_texture);
    if (picture.Size() == _size) return Upload(picture, whole);
    // Too large for this GPU.
    Upload(picture.Resized(_size), whole);
}

std::size_t TextureCopy::Bytes() const {
    const std::size_t level = static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y) *
                              static_cast<std::size_t>(BytesPerPixel(_format));
    return _hasLevels ? level * 4 / 3 : level;
}

GLuint TextureCopy::Framebuffer(bool needsDepth) {
    if (_framebuffer && (_depth || !needsDepth)) return *_framebuffer;

    FramebufferHandle framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (needsDepth) Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depth.emplace(), GL_DEPTH24_STENCIL8, _size, 0);
    CheckFramebuffer(_size);
    return _framebuffer.emplace(std::move(framebuffer));
}

GLuint MultisampleBuffer::Framebuffer(Vector2Int size) {
    const Vector2Int needed = glm::max(size, _size);
    if (needed == _size) return _framebuffer;

    _size = {};
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    Attach(GL_COLOR_ATTACHMENT0, _color, GL_RGBA8, needed, Samples);
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depth, GL_DEPTH24_STENCIL8, needed, Samples);
    CheckFramebuffer(needed);
    _size = needed;
    return _framebuffer;
}

} // namespace VRK::Gl
