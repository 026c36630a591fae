#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextGeometry.h"

namespace engine {

/// Text in the world (signs, floating labels), shaped for every script the game shows and drawn
/// from the shared glyph atlas. The text lies in the object's XY plane, read from its -Z side.
class TextMesh : public Component, public RenderSource {
public:
    TextMesh();

    const std::string& text() const { return _settings.text; }
    void SetText(std::string text);
    /// A font registered in FontRegistry::Shared() by name; "" lets each script use its own font.
    const std::string& font() const { return _font; }
    void SetFont(std::string name);
    int fontSize() const { return _settings.fontSize; }
    void SetFontSize(int pixels);
    float characterSize() const { return _settings.characterSize; }
    void SetCharacterSize(float metresPerEm);
    TextAnchor anchor() const { return _settings.anchor; }
    void SetAnchor(TextAnchor a);
    TextAlignment alignment() const { return _settings.alignment; }
    void SetAlignment(TextAlignment a);
    const glm::vec4& color() const { return _settings.color; }
    void SetColor(const glm::vec4& c);
    /// Language of the text (picks CJK glyph forms), such as "ja"; "" guesses from the text.
    void SetLanguage(std::string language);

    /// Size of the text box in metres (before the object's scale).
    glm::vec2 size();
    bool isVisible() const { return WasVisibleLastFrame(); }

    void CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) override;

protected:
    void OnEnable() override { RenderRegistry::Add(static_cast<RenderSource*>(this)); }
    void OnDisable() override { RenderRegistry::Remove(static_cast<RenderSource*>(this)); }

private:
    void Rebuild();

    TextGeometrySettings _settings;
    std::string _font;
    Material _material;
    Mesh _mesh;
    glm::vec2 _size{0.0f};
    bool _dirty = true;
    std::uint64_t _atlasGeneration = ~0ull;
};

}  // namespace engine
