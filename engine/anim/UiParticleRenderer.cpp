/*
 * Passes the canvas matrix and this graphic's faded colour to the ParticleSystem on the same
 * object; without one, nothing is drawn.
 */
#include "engine/anim/UiParticleRenderer.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"

namespace engine {

void UiParticleRenderer::Submit(DrawList& list, const Mat4& localToWorld, float alpha) {
    if (auto* ps = GetComponent<ParticleSystem>()) ps->Draw(list, localToWorld, DrawColor(alpha));
}

}  // namespace engine

ENGINE_COMPONENT(engine::UiParticleRenderer)
