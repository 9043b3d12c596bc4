/*
 * Wires the ad service to the simulated SDK and builds the overlay that stands in for a real
 * video. The scene's single SDK system is handed to both GameAd and SimulatedAdOverlay, so what
 * the game requests and what the overlay shows come from the same state.
 */
#include "scene/AdScene.h"

#include "common/DeployConfig.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/UiBuilders.h"
#include "services/GameAd.h"
#include "services/SimulatedAdOverlay.h"
#include "services/SimulatedAdsSdk.h"

namespace scene {

void BuildAdService(engine::Scene& s, engine::GameObject& adCanvas) {
  auto& sdk = s.GetOrCreateSystem<SimulatedAdsSdk>();
  auto& ad = s.CreateGameObject("GameAd").AddComponent<GameAd>();
  ad.SetSdk(&sdk);
  const DeployConfig& config = DeployConfig::Current();
  // The key and the unit ids are copied from the current deploy configuration once, while the
  // scene is built.
  ad.SdkKey = config.ads_sdk_key;
  ad.InterstitialAdUnitId = config.interstitial_ad_unit_id;
  ad.RewardedAdUnitId = config.rewarded_ad_unit_id;

  engine::GameObject& root = MakeRect(adCanvas, "AdOverlay", {1080, 1920});
  // The overlay component sits on the root and not on the view, so hiding the view leaves the
  // component's own object active.
  root.AddComponent<SimulatedAdOverlay>().sdk = &sdk;
  // The view covers the whole screen and takes every touch while it shows.
  auto& view = MakeColorRect(root, SimulatedAdOverlay::VIEW_NAME, engine::Color{0.03f, 0.04f, 0.1f, 0.96f},
                             {4000, 4000});
  view.gameObject().GetComponent<engine::RectTransform>()->SetStretched({2000, 2000});
  MakeImage(view.gameObject(), "AdIcon", "ui_ad/icon_video", {0, 160}, {260, 260});
  MakeText(view.gameObject(), SimulatedAdOverlay::TITLE_NAME, "", 48, {900, 160}, {0, -60});
  MakeText(view.gameObject(), SimulatedAdOverlay::COUNTDOWN_NAME, "", 120, {400, 160}, {0, -260});
  auto& close = MakeImage(view.gameObject(), SimulatedAdOverlay::CLOSE_NAME, "common/btn_close", {420, 820});
  close.gameObject().AddComponent<engine::Button>();
  // The view starts hidden, after its children are in place; until it is activated, its close
  // button is inactive in the hierarchy too.
  view.gameObject().SetActive(false);
}

}  // namespace scene
