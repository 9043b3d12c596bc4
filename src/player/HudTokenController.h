#pragma once
// The token counter at the top of the board: whole thousands-grouped numbers above 1000.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class HudTokenController : public engine::Component {
 public:
  static constexpr const char* LABEL_NAME = "Amount";
  static constexpr float GROUPED_ABOVE = 1000;
  static constexpr const char* GROUP_SEPARATOR = ",";
  static constexpr float SHORT_FROM = 1e6f;  // from a million on, the short form (1.2M)

  engine::Text* amount = nullptr;
  engine::Ref<engine::Button> mRedeemBtn;

  void Start() override;
  void updateToken();
  // 1000 gives "1000", 1000.5 gives "1,001", 1234567 gives "1,234,567".
  static std::string TokenText(float token);
  // The same text written over `out`, in the room it has.
  static void WriteTokenText(float token, std::string& out);
};
