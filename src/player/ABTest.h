#pragma once
// The spin A/B test: a player's arm is drawn once by weight and kept in the settings store.
#include <string>

// Definition of one test: six arms with integer weights.
struct ABTest {
  std::string name;
  int A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;
};

class ABTestConf {
 public:
  // The six arm names, in weight order; the first arm is the arm of weight A.
  static constexpr const char* ARM_NAMES[6] = {"arm_a", "arm_b", "arm_c", "arm_d", "arm_e", "arm_f"};
  static const ABTest spinAB;

  static std::string GetPlayerAB(const ABTest& test);
};

// The player's assignments, one arm name per test.
class ABTestData {
 public:
  static constexpr const char* kDataKey = "ab_test_data";

  std::string spinAB;

  // Loads or creates the assignments of PlayerManager's ABTest, draws missing ones and saves.
  static void Init();
  // Writes PlayerManager's ABTest under kDataKey.
  static void Save();
  // Writes an empty value: the next Init draws again.
  static void Clear();

  // The stored JSON form, {"spinAB": arm}; Parse returns an empty record for text it cannot read.
  std::string ToJson() const;
  static ABTestData Parse(const std::string& json);
};
