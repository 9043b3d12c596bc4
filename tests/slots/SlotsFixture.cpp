/*
 * Implements the helpers that the slot tests share: starting the scene on a chosen login day,
 * running a spin until it is paid, and checking what it logged and whether its sound plays. The
 * machine is looked up anew on each call, so the helpers also work after a scene restart.
 */
#include "slots/SlotsFixture.h"

#include "common/SoundEffectManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

void SlotsTest::StartOnDay(int day, int todayTimes) {
  StartBoard([&](PlayerManager& p) {
    p.mPlayerData.loginDay = day;
    p.mPlayerData.slotsTodayTimes = todayTimes;
  });
}

SlotsController& SlotsTest::slots() {
  auto* found = board().gameObject().FindDeep(Canvas::SLOTS_OBJECT_NAME);
  return *found->GetComponent<SlotsController>();
}

bool SlotsTest::RunUntilPaid(int maxSteps) {
  for (int i = 0; i < maxSteps && slots().mStart; ++i) StepPhysics(1);
  return !slots().mStart;
}

void SlotsTest::SpinAndPay(bool withAD) {
  slots().StartSlots(withAD);
  ASSERT_TRUE(RunUntilPaid());
}

int SlotsTest::LogLinesWith(const std::string& text) const {
  int n = 0;
  // The comparison yields 0 or 1, so a line counts once however often it contains the text.
  for (const std::string& line : sLog) n += line.find(text) != std::string::npos;
  return n;
}

bool SlotsTest::RewardSoundPlaying() {
  auto* sound = scene().Find(SoundEffectManager::SOUND_SLOTS_REWARD_EFFECT);
  auto* source = sound ? sound->GetComponent<engine::AudioSource>() : nullptr;
  return source && source->isPlaying();
}
