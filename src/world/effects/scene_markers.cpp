#include "world/effects/scene_markers.h"

#include "core/helpers/t4.h"
#include "platform/log/log.h"
#include "platform/render/material.h"

namespace talvyn {

namespace {

// Doubled letters that the filter shortens and a word that it hides.
constexpr const char* kFilterTestPhrase = "привееет, ты козел";

}  // namespace

void RenderQ::Awake() {
  if (mat) mat->SetRenderQueue(Queue);
}

void TestScript::Start() { platform::log::Info("{}", 3); }

void char_test::Start() { platform::log::Info("{}", T4::GetValidMessageFrom(kFilterTestPhrase)); }

}  // namespace talvyn
