/*
 * Draws lists of interface triangles with one shader and one pair of buffers that are refilled for
 * each list. Draw first decides whether any list belongs to the given camera pass, then sets the
 * GL state, sends the matching lists through DrawList and sets fixed state for the passes that
 * follow. DrawList turns commands into draw calls and asks TextureFor for each texture, which
 * uploads pixels when their version has changed. All of it, the destructor included, needs the GL
 * context to be current.
 */
#include "engine/ui/UiGlRenderer.h"

#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Positions carry no depth, so a canvas is flat and uMvp alone places it. Locations 0, 1 and 2
// must match the attribute setup in the constructor.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMvp * vec4(aPosition, 0.0, 1.0);
}
)";

// Mode 1: the glyph atlas holds coverage in its red channel; mode 0: an RGBA picture.
const char* const kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uMode == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

unsigned Compile(GLenum kind, const char* source) {
    const unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("UiGlRenderer: shader does not compile: ") + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Evict textures not drawn for this many frames (downloaded pictures come and go).
constexpr long kEvictFrames = 300;

}  // namespace

UiGlRenderer::UiGlRenderer() {
    const unsigned vs = Compile(GL_VERTEX_SHADER, kVertex);
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    if (vs && fs) {
        _program = glCreateProgram();
        glAttachShader(_program, vs);
        glAttachShader(_program, fs);
        glLinkProgram(_program);
        GLint ok = 0;
        glGetProgramiv(_program, GL_LINK_STATUS, &ok);
        if (!ok) {
            Log::Error("UiGlRenderer: interface shader does not link");
            glDeleteProgram(_program);
            _program = 0;
        }
    }
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    // When a shader fails, _program stays 0 and no buffers or textures are made, so Ok is false
    // and the destructor finds only zero names to skip.
    if (!_program) return;
    _mvp = glGetUniformLocation(_program, "uMvp");
    _mode = glGetUniformLocation(_program, "uMode");
    _sampler = glGetUniformLocation(_program, "uTexture");
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ebo);
    // The vertex array records the index buffer binding and, with each glVertexAttribPointer, the
    // vertex buffer bound at that moment, so both buffers have to be bound before the attributes
    // are described.
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    // One opaque white pixel: the shader multiplies by it, so a command without a usable picture
    // shows its plain vertex colour.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

UiGlRenderer::~UiGlRenderer() {
    for (auto& [id, t] : _textures) glDeleteTextures(1, &t.id);
    if (_atlasTexture) glDeleteTextures(1, &_atlasTexture);
    if (_white) glDeleteTextures(1, &_white);
    if (_ebo) glDeleteBuffers(1, &_ebo);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_program) glDeleteProgram(_program);
}

unsigned UiGlRenderer::TextureFor(const UiDrawCommand& command, GlyphAtlas& atlas) {
    if (command.glyphs) {
        if (!_atlasTexture) glGenTextures(1, &_atlasTexture);
        glBindTexture(GL_TEXTURE_2D, _atlasTexture);
        if (atlas.Version() != _atlasVersion || atlas.Width() != _atlasWidth || atlas.Height() != _atlasHeight) {
            // Atlas rows are one byte per pixel with no padding. With the default alignment of 4,
            // a row of 30 would be read as 32 bytes and the glyphs would slant. The default is put
            // back for the other uploads.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, atlas.Pixels().data());
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            _atlasVersion = atlas.Version();
            _atlasWidth = atlas.Width();
            _atlasHeight = atlas.Height();
        }
        return _atlasTexture;
    }
    const Texture* t = command.texture.get();
    // A picture is used only if its buffer holds exactly four bytes per pixel, 16 for a 2 x 2 one,
    // because glTexImage2D would read past the end of a shorter one. Anything else falls back to
    // white.
    if (!t || t->Width() <= 0 || t->Height() <= 0 || t->Pixels().size() != static_cast<std::size_t>(t->Width() * t->Height() * 4))
        return _white;
    GpuTexture& g = _textures[t->Id()];
    g.lastUsed = _frame;
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    if (g.version != t->Version()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->Width(), t->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t->Pixels().data());
        const GLint filter = t->filterLinear ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        g.version = t->Version();
    }
    return g.id;
}

void UiGlRenderer::DrawList(const UiDrawList& list, GlyphAtlas& atlas, const glm::mat4& mvp, bool scissor, glm::ivec2 screen) {
    if (list.indices.empty()) return;
    // The whole list is uploaded once and each command then draws a range of it. The buffers must
    // already be bound, which Draw does.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);
    glUniformMatrix4fv(_mvp, 1, GL_FALSE, glm::value_ptr(mvp));
    for (const UiDrawCommand& c : list.commands) {
        if (c.indexCount == 0) continue;
        if (scissor && c.clipped) {
            // Clip rectangles are in canvas units, the scissor in pixels. Rounding outwards keeps
            // partly covered pixels: x 10.3 and width 20 at scale 1.5 run from 15.45 to 45.45, so
            // x is 15 and w is 46 - 15 = 31.
            const float s = list.scaleFactor;
            const int x = static_cast<int>(std::floor(c.clip.x * s)), y = static_cast<int>(std::floor(c.clip.y * s));
            const int w = static_cast<int>(std::ceil((c.clip.x + c.clip.width) * s)) - x;
            const int h = static_cast<int>(std::ceil((c.clip.y + c.clip.height) * s)) - y;
            if (w <= 0 || h <= 0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, w, h);
        } else {
            glDisable(GL_SCISSOR_TEST);
            glScissor(0, 0, screen.x, screen.y);
        }
        glActiveTexture(GL_TEXTURE0);
        const unsigned texture = TextureFor(c, atlas);
        // TextureFor returns the white texture without binding it, so the bind has to happen here.
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(_mode, c.glyphs ? 1 : 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(c.firstIndex) * sizeof(std::uint32_t)));
    }
}

void UiGlRenderer::Draw(const std::vector<UiDrawList>& lists, GlyphAtlas& atlas, glm::ivec2 screen, const CameraView* camera) {
    if (!_program || screen.x <= 0 || screen.y <= 0) return;
    if (camera && camera->targetTexture) return;  // canvases draw on the screen only
    const CameraView* main = RenderSystem::Current() ? RenderSystem::Current()->MainCamera() : nullptr;
    bool any = false;
    for (const UiDrawList& l : lists) {
        const Canvas* c = l.canvas;
        if (!c) continue;
        // Without a camera this picks overlay canvases and camera canvases that have none
        // assigned; with one, the canvases assigned to it, plus unassigned world canvases if it is
        // the main camera. The drawing loop repeats these tests, so the two must change together.
        const bool mine = camera == nullptr
                              ? c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay ||
                                    (c->renderMode == Canvas::RenderMode::ScreenSpaceCamera && !c->worldCamera)
                              : (c->renderMode != Canvas::RenderMode::ScreenSpaceOverlay &&
                                 (c->worldCamera == camera || (!c->worldCamera && c->renderMode == Canvas::RenderMode::WorldSpace && camera == main)));
        any = any || (mine && !l.indices.empty());
    }
    // Leaves before any GL state is touched and before _frame moves, so passes with nothing to
    // draw do not age the textures.
    if (!any) return;
    ++_frame;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glUseProgram(_program);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
    glUniform1i(_sampler, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without culling, quads show from either side. Without depth writes, overlapping quads in the
    // plane of a world canvas do not hide each other, while the depth test still lets walls hide
    // them.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (const UiDrawList& l : lists) {
        const Canvas* c = l.canvas;
        if (!c) continue;
        const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(screen.x), 0.0f, static_cast<float>(screen.y), -1.0f, 1.0f);
        if (camera == nullptr) {
            const bool overlay = c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay ||
                                 (c->renderMode == Canvas::RenderMode::ScreenSpaceCamera && !c->worldCamera);
            if (!overlay) continue;
            glDisable(GL_DEPTH_TEST);
            // The scale turns canvas units into pixels, with the origin at the bottom left as for
            // the scissor: at scaleFactor 2, unit 100 lands on pixel 200.
            DrawList(l, atlas, glm::scale(pixels, glm::vec3(l.scaleFactor, l.scaleFactor, 1.0f)), true, screen);
        } else if (c->renderMode == Canvas::RenderMode::ScreenSpaceCamera && c->worldCamera == camera) {
            glDisable(GL_DEPTH_TEST);
            DrawList(l, atlas, glm::scale(pixels, glm::vec3(l.scaleFactor, l.scaleFactor, 1.0f)), true, screen);
        } else if (c->renderMode == Canvas::RenderMode::WorldSpace &&
                   (c->worldCamera == camera || (!c->worldCamera && camera == main))) {
            glEnable(GL_DEPTH_TEST);
            // No scissor here: a clip rectangle seen in perspective is in general not an upright
            // rectangle in the window.
            DrawList(l, atlas, camera->projection.ViewProjection() * c->CanvasToWorld(), false, screen);
        }
    }
    // These are fixed values, not the ones found on entry. A scissor test left on would also limit
    // the next glClear.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
    glUseProgram(0);
    for (auto it = _textures.begin(); it != _textures.end();) {
        // Age is counted in Draw calls that had something to draw: a texture last used at 10 goes
        // at 311, when the difference first exceeds 300.
        if (_frame - it->second.lastUsed > kEvictFrames) {
            glDeleteTextures(1, &it->second.id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
