#include "city/PeoplePool.h"

#include "city/Peaton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

void PeoplePool::Fill(engine::Transform& holder, const std::vector<engine::TemplateRef>& bodies, int perTemplate) {
    _holder = &holder;
    for (const engine::TemplateRef& ref : bodies) {
        Kind* kind = FindOrLoad(ref.path);
        if (!kind || !kind->body) continue;
        // Built awake and switched on once, so a slot taking one later only places and switches it on.
        while (static_cast<int>(kind->free.size()) < perTemplate) {
            engine::GameObject* body = Build(*kind, holder);
            if (!body) break;
            body->SetActive(false);
            kind->free.emplace_back(body);
        }
    }
}

engine::GameObject* PeoplePool::Take(const engine::TemplateRef& ref, engine::Transform& slot) {
    if (ref.path.empty()) return nullptr;
    Kind* kind = FindOrLoad(ref.path);
    if (!kind || !kind->body) return nullptr;
    while (!kind->free.empty()) {
        engine::GameObject* body = kind->free.back().Get();
        kind->free.pop_back();
        if (!body || body->IsDestroyRequested()) continue;  // taken by someone else's Destroy
        engine::Transform* t = body->transform();
        // Placed before it switches on: its physics bodies are made where a new body's would be.
        t->SetParent(&slot, false);
        t->SetLocalPosition(kind->position);
        t->SetLocalRotation(kind->rotation);
        t->SetLocalScale(kind->scale);
        // The walk starts from its first pose, as a new body's does.
        if (auto* animator = body->GetComponent<engine::Animator>(); animator && !kind->animatorState.empty())
            animator->Play(kind->animatorState);
        body->SetActive(true);
        return body;
    }
    return Build(*kind, slot);
}

void PeoplePool::Give(const engine::TemplateRef& ref, engine::GameObject& body) {
    if (body.IsDestroyRequested()) return;
    Kind* kind = Find(ref.path);
    const Peaton* walker = body.GetComponent<Peaton>();
    if (!kind || !HolderLive() || (walker && !walker->standing())) {
        engine::Object::Destroy(&body);
        return;
    }
    body.SetActive(false);
    body.transform()->SetParent(_holder.Get(), false);
    kind->free.emplace_back(&body);
}

std::size_t PeoplePool::waiting() const {
    std::size_t n = 0;
    for (const Kind& kind : _kinds)
        for (const auto& body : kind.free) n += body.Get() ? 1 : 0;
    return n;
}

PeoplePool::Kind* PeoplePool::Find(const std::string& path) {
    for (Kind& kind : _kinds)
        if (kind.path == path) return &kind;
    return nullptr;
}

PeoplePool::Kind* PeoplePool::FindOrLoad(const std::string& path) {
    if (Kind* kind = Find(path)) return kind;
    if (path.empty()) return nullptr;
    // A template that does not load is remembered too: it is not read again at every switch.
    Kind& kind = _kinds.emplace_back();
    kind.path = path;
    kind.body = engine::Template::Load(path);
    return &kind;
}

engine::GameObject* PeoplePool::Build(Kind& kind, engine::Transform& parent) {
    engine::GameObject* body = kind.body->Instantiate(&parent);
    if (!body || kind.described) return body;
    kind.described = true;
    const engine::Transform* t = body->transform();
    kind.position = t->localPosition();
    kind.rotation = t->localRotation();
    kind.scale = t->localScale();
    if (const auto* animator = body->GetComponent<engine::Animator>()) kind.animatorState = animator->currentState();
    return body;
}

bool PeoplePool::HolderLive() const {
    const engine::Transform* holder = _holder.Get();
    return holder && !holder->gameObject()->IsDestroyRequested() && !holder->IsDestroyRequested();
}
