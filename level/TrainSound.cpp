/*
 * Looks up the train effect in the audio system and plays it at kVolume, staying silent when there
 * is no audio system.
 */
#include "level/TrainSound.h"

#include "core/AudioSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/MethodRegistry.h"

namespace game {

void TrainSound::InitTrainSound() {
    engine::Ref<AudioSystem> audio = AudioSystem::Instance();
    if (!audio) return;
    audio->PlaySound(audio->Sfx(AudioSystem::kSfxTrain), kVolume);
}

}  // namespace game

ENGINE_COMPONENT(game::TrainSound)
ENGINE_METHOD(game::TrainSound, InitTrainSound)
