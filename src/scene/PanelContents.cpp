/*
 * Fills the rate, menu, settings, shop, fruit and reward-list panels. Each builder places
 * captions, buttons and cells at fixed offsets from the panel's centre, names them with the
 * constants of that panel's controller, and adds the controller last, when its children exist.
 * Repeated elements come from tables or game configuration, with positions computed in the loop.
 */
#include "scene/PanelContents.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/GameConfig.h"
#include "scene/PanelScene.h"
#include "scene/UiBuilders.h"
#include "slots/RewardListTipController.h"
#include "slots/SlotsPrizes.h"
#include "ui/FruitPanelController.h"
#include "ui/MenuPanelController.h"
#include "ui/RatePanelController.h"
#include "ui/SettingsPanelController.h"
#include "ui/ShopPanelController.h"

namespace scene {
namespace {
using engine::GameObject;
using panel::kInk;
using panel::kMuted;

// The box is 1.4 times the font size in height, about 76 units for size 54, and `y` is its centre.
engine::Text& Caption(GameObject& parent, const std::string& text, int size, float y,
                      engine::Color color = kInk) {
  return MakeText(parent, "Caption", text, size, {780, size * 1.4f}, {0, y}, engine::TextAnchor::MiddleCenter,
                  color);
}
}  // namespace

void BuildRatePanel(GameObject& panel) {
  Caption(panel, "Enjoying Brickfall?", 54, 170);
  Caption(panel, "Tap the stars to rate it", 38, 105, kMuted);
  constexpr float kStarSize = 124, kStarStep = 144;
  for (int i = 1; i <= RatePanelController::STAR_COUNT; ++i) {
    // The third star sits in the middle: stars 1 to 5 land at x = -288, -144, 0, 144 and 288, with
    // 20 units between neighbours. Another STAR_COUNT would need a different centre than 3.
    engine::Image& star =
        MakeImage(panel, RatePanelController::STAR_PREFIX + std::to_string(i),
                  RatePanelController::STAR_EMPTY_IMAGE, {(i - 3) * kStarStep, -10}, {kStarSize, kStarSize});
    // The tag holds the star's number as text, counted from 1 like the one in its name.
    star.gameObject().SetTag(std::to_string(i));
    star.gameObject().AddComponent<engine::Button>();
  }
  panel::Button(panel, RatePanelController::RATE_BUTTON_NAME, "common/button_green", "Rate", {0, -185},
                RatePanelController::STAR_FULL_IMAGE);
  panel.AddComponent<RatePanelController>();
}

void BuildMenuPanel(GameObject& panel) {
  struct Entry {
    const char* name;
    const char* label;
    const char* icon;
  };
  constexpr Entry kEntries[] = {
      {MenuPanelController::SHOP_BUTTON_NAME, "Shop", "common/icon_shop"},
      {MenuPanelController::FRUIT_BUTTON_NAME, "Fruits", "common/icon_fruit"},
      {MenuPanelController::SETTINGS_BUTTON_NAME, "Settings", "common/icon_settings"},
      {MenuPanelController::CONTACT_BUTTON_NAME, "Contact Us", "common/icon_contact"},
  };
  float y = 270;
  for (const Entry& e : kEntries) {
    panel::Button(panel, e.name, "common/button_blue", e.label, {0, y}, e.icon);
    // The entries land at 270, 90, -90 and -270, which leaves y at -450 for the Redeem button
    // after the loop. One more entry would push that button down by another 180.
    y -= 180;
  }
  panel::Button(panel, MenuPanelController::HIDDEN_CHILD_NAME, "common/button_yellow", "Redeem", {0, y},
                "common/icon_cash");
  Caption(panel, "The game is paused", 36, -420, kMuted);
  panel.AddComponent<MenuPanelController>();
}

void BuildSettingsPanel(GameObject& panel) {
  panel::Button(panel, SettingsPanelController::TERMS_BUTTON_NAME, "common/button_blue", "Terms of Use",
                {0, 110});
  panel::Button(panel, SettingsPanelController::PRIVACY_BUTTON_NAME, "common/button_blue", "Privacy Policy",
                {0, -80});
  Caption(panel, "Both open in your browser", 34, -220, kMuted);
  panel.AddComponent<SettingsPanelController>();
}

void BuildShopPanel(GameObject& panel) {
  struct Offer {
    const char* sprite;
    const char* label;
    const char* icon;
    const char* note;
  };
  constexpr Offer kOffers[4] = {
      {"common/button_green", "Remove Ads", "ui_ad/icon_video", "Coming soon"},
      {"common/button_blue", "Restore", nullptr, "Bring back earlier purchases"},
      {"common/button_yellow", "1,000 Balls", "common/icon_ball", "10,000 coins"},
      {"common/button_yellow", "5,000 Balls", "ui_ad/ball_pack", "40,000 coins"},
  };
  float y = 300;
  // Offers and BUTTON_NAMES are paired by index, so reordering one without the other would put a
  // label on the wrong button. The buttons land at 300, 100, -100 and -300.
  for (int i = 0; i < 4; ++i) {
    GameObject& button = panel::Button(panel, ShopPanelController::BUTTON_NAMES[i], kOffers[i].sprite,
                                       kOffers[i].label, {0, y}, kOffers[i].icon);
    // A child of the button, so it moves with it; its centre lies 22 units below the button's
    // lower edge.
    Caption(button, kOffers[i].note, 32, -panel::kButtonSize.y / 2 - 22, kMuted);
    y -= 200;
  }
  // Redeem has a group of its own, so the two can be shown or hidden together.
  GameObject& group = MakeRect(panel, ShopPanelController::HIDDEN_GROUP_NAME, {860, 200}, {0, -440});
  panel::Button(group, FruitPanelController::REDEEM_BUTTON_NAME, "common/button_yellow", "Redeem", {0, 0},
                "common/icon_cash");
  panel.AddComponent<ShopPanelController>();
}

void BuildFruitsPanel(GameObject& panel) {
  MakeText(panel, FruitPanelController::HEADER_LABEL_NAME, "", 44, {780, 60}, {0, 392},
           engine::TextAnchor::MiddleCenter, kInk);
  // Not yet collected: a shadow of the fruit and a grey count.
  constexpr engine::Color kShadow{0.17f, 0.23f, 0.33f, 0.35f};
  // kColumns is a float only because it shares the declaration with kScale, hence the casts to int
  // below.
  constexpr float kScale = 0.9f, kColumns = 5;
  // At scale 0.9 a cell is 135 x 153 units and the step from cell to cell 149 x 161.
  const engine::Vec2 cellSize{150 * kScale, 170 * kScale};
  const engine::Vec2 step{cellSize.x + 14, cellSize.y + 8};
  int index = 0;
  for (const auto& entry : GameConfig::FRUITS_CONFIG()) {
    const int id = entry.first;
    // Cells fill row by row in the order of the configuration, not by id. Index 7, for example,
    // gives column 2 and row 1, so the cell is centred at x = 0 and y = 362 - 76.5 - 161 = 124.5.
    // Subtracting 2 from the column centres the five columns.
    const int column = index % static_cast<int>(kColumns), row = index / static_cast<int>(kColumns);
    ++index;
    const engine::Vec2 at{(column - 2) * step.x, 362 - cellSize.y / 2 - row * step.y};
    GameObject& plate =
        MakeImage(panel, "cell_" + std::to_string(id), "common/fruit_cell", at, cellSize).gameObject();
    // Offsets are measured in the unscaled 170-unit cell, whose middle is at 85 from the top. The
    // fruit's centre at 70 is thus 15 above the middle, or 13.5 after scaling.
    engine::Image& fruit = MakeImage(plate, FruitPanelController::CELL_PREFIX + std::to_string(id),
                                     "common/fruit_" + std::to_string(id), {0, 85 * kScale - 70 * kScale},
                                     {100 * kScale, 100 * kScale});
    fruit.color = kShadow;
    // The count hangs under the fruit, not the plate, so the fruit's own offset is subtracted: 137
    // from the cell's top is -46.8 from its middle, and -46.8 - 13.5 = -60.3 from the fruit.
    MakeText(fruit.gameObject(), FruitPanelController::COUNT_LABEL_NAME, "0", 34, {120, 44},
             {0, (85 - 137) * kScale - (85 * kScale - 70 * kScale)}, engine::TextAnchor::MiddleCenter,
             kMuted);
  }
  panel::Button(panel, FruitPanelController::REDEEM_BUTTON_NAME, "common/button_yellow", "Redeem", {0, -440},
                "common/icon_cash");
  panel.AddComponent<FruitPanelController>();
}

void BuildRewardListPanel(GameObject& panel) {
  using L = RewardListTipController;
  Caption(panel, "Three of a kind on the reels pays", 40, 400);
  constexpr float kTop = 330, kStep = 78, kSymbol = 64;
  // Rows start at 330 and go down by 78. They are 76 high, so 2 units stay free between the bands.
  float y = kTop;
  bool shaded = false;
  for (const SlotsPrize& prize : SLOTS_PRIZES) {
    // Every other row on a light band, so that a symbol and its prize read as one line.
    engine::Image& row =
        MakeColorRect(panel, L::ROW_PREFIX + std::to_string(prize.symbol),
                      shaded ? engine::Color::Hex(0xE9EEF8) : engine::Color::Clear(), {780, 76}, {0, y});
    row.raycastTarget = false;
    shaded = !shaded;
    // The symbols are centred at -350, -278 and -206, so the last one ends at -174. The prize
    // text, 530 wide around 125, starts at -140 and stays clear of them.
    for (int reel = 1; reel <= 3; ++reel)
      MakeImage(row.gameObject(), L::SYMBOL_NAME + std::to_string(reel),
                SlotsSymbols::SymbolImage(prize.symbol), {-350.f + (reel - 1) * (kSymbol + 8), 0},
                {kSymbol, kSymbol})
          .raycastTarget = false;
    // A text wider than its 530 units is shrunk one size at a time from 38. The loop stops at 26
    // even if the text is still too wide, which keeps it readable and guarantees an end.
    engine::Text& text = MakeText(row.gameObject(), L::TEXT_NAME, prize.text, 38, {530, 60}, {125, 0},
                                  engine::TextAnchor::MiddleLeft, kInk);
    while (text.preferredWidth() > 530 && text.fontSize > 26) --text.fontSize;  // long prize texts
    y -= kStep;
  }
  panel.AddComponent<RewardListTipController>();
}

}  // namespace scene
