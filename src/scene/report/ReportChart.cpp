// The economy report as one SVG picture: four small charts of the per-day medians with their
// 10th-90th percentile band, and the shares of each reward source as stacked bars.
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "scene/report/EconomyReport.h"

namespace scene::report {
namespace {
// Indexed by source like SOURCE_NAMES; bars and legend both read it, which keeps their colours in
// step.
constexpr const char* kSourceColours[SOURCES] = {"#8d99ae", "#2a9d8f", "#e76f51", "#9b5de5", "#f4a261"};
constexpr const char* kLine = "#264653";

// Whole numbers lose their decimals, values under 10 get two and larger ones get one: 12 gives
// "12", 2.5 gives "2.50" and 37.5 gives "37.5".
std::string Num(double v) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  const bool whole = v == std::round(v);
  out.precision(whole ? 0 : std::abs(v) < 10 ? 2 : 1);
  out << v;
  return out.str();
}

// The smallest 1, 2, 2.5 or 5 times a power of ten, times 4 (the grid lines), at or above v.
double NiceTop(double v) {
  // A chart of nothing but zeros still needs a positive top, since SpreadChart divides by it.
  if (v <= 0) return 1;
  // The top is split into four grid steps. For v = 37 the step is 9.25 and the power 1, so the
  // factor 10 is the first to fit and the top is 40; for v = 100 the step 25 is 2.5 * 10 and the
  // top stays 100.
  const double step = v / 4, power = std::pow(10.0, std::floor(std::log10(step)));
  // The factor 10 covers steps between 5 and 10 times the power. The small tolerance keeps
  // rounding from pushing an exact fit up to the next factor.
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (m * power >= step - 1e-12) return 4 * m * power;
  return v;
}

// The text goes into the markup as it stands, so it must already be valid SVG content. In SVG, y
// is the baseline of the letters and `anchor` says which part of the text sits at x.
void Text(std::ostream& out, double x, double y, const std::string& text, int size = 13,
          const char* anchor = "start", const char* weight = "normal") {
  out << "<text x='" << x << "' y='" << y << "' font-size='" << size << "' text-anchor='" << anchor
      << "' font-weight='" << weight << "'>" << text << "</text>\n";
}

// A chart in the box (x, y, w, h) of the per-day spreads that `pick` takes from each day; an
// optional dashed level (the cash card's threshold).
void SpreadChart(std::ostream& out, const Report& r, double x, double y, double w, double h,
                 const std::string& title, const std::function<Spread(const DaySummary&)>& pick,
                 double level = -1) {
  Text(out, x, y - 10, title, 15, "start", "bold");
  // The level takes part in the maximum so that its dashed line stays inside the box even when no
  // player comes near it; the default of -1 counts as 0.
  double top = std::max(level, 0.0);
  for (const DaySummary& d : r.perDay) top = std::max(top, pick(d).high);
  top = NiceTop(top);
  const size_t n = r.perDay.size();
  const auto px = [&](size_t i) {
    // Days spread evenly from the left edge to the right one. A single day goes in the middle,
    // which also avoids dividing by n - 1 = 0.
    return x + (n > 1 ? w * static_cast<double>(i) / static_cast<double>(n - 1) : w / 2);
  };
  // SVG's y grows downwards, so 0 maps to the bottom edge and `top` to the upper one. In a box at
  // y = 80 with height 190 and a top of 40, the value 10 lands at 222.5.
  const auto py = [&](double v) { return y + h - h * v / top; };
  out << "<rect x='" << x << "' y='" << y << "' width='" << w << "' height='" << h
      << "' fill='#fbfbf8' stroke='#ccc'/>\n";
  for (int k = 0; k <= 4; ++k) {  // value grid
    const double v = top * k / 4;
    out << "<line x1='" << x << "' x2='" << x + w << "' y1='" << py(v) << "' y2='" << py(v)
        << "' stroke='#eee'/>\n";
    Text(out, x - 6, py(v) + 4, Num(v), 11, "end");
  }
  if (n > 0) {
    out << "<polygon fill='" << kLine << "' fill-opacity='0.18' points='";
    for (size_t i = 0; i < n; ++i) out << px(i) << ',' << py(pick(r.perDay[i]).high) << ' ';
    // The outline runs along the highs from left to right and returns along the lows, which closes
    // the band without crossing itself. The test comes before the decrement, so the unsigned index
    // goes from n - 1 to 0 and stops.
    for (size_t i = n; i-- > 0;) out << px(i) << ',' << py(pick(r.perDay[i]).low) << ' ';
    out << "'/>\n<polyline fill='none' stroke='" << kLine << "' stroke-width='2.5' points='";
    for (size_t i = 0; i < n; ++i) out << px(i) << ',' << py(pick(r.perDay[i]).median) << ' ';
    out << "'/>\n";
    // Thins out the day labels on long runs: 30 days give a step of 3 and label days 1, 4, 7 and
    // so on, while the minimum of 1 keeps the loop moving when there are fewer than ten.
    for (size_t i = 0; i < n; i += std::max<size_t>(1, n / 10))
      Text(out, px(i), y + h + 16, std::to_string(r.perDay[i].day), 11, "middle");
  }
  Text(out, x + w / 2, y + h + 32, "login day", 11, "middle");
  // Zero is a valid level and draws on the bottom edge; only a negative one means no line.
  if (level >= 0) {
    out << "<line x1='" << x << "' x2='" << x + w << "' y1='" << py(level) << "' y2='" << py(level)
        << "' stroke='#d62828' stroke-dasharray='6 4' stroke-width='1.5'/>\n";
    Text(out, x + w - 4, py(level) - 6, "first cash card " + Num(level), 11, "end");
  }
}
}  // namespace

// The layout is fixed: two columns of charts at x = 80 and 620, two rows at y = 80 and 340, then
// the card lines, the share bars and the legend. The gaps hold the grid figures, day labels and
// titles that SpreadChart draws outside its box, so moving a chart means checking its neighbours.
std::string ReportSvg(const Report& r) {
  constexpr double W = 1100, H = 900;
  std::ostringstream out;
  out << "<svg xmlns='http://www.w3.org/2000/svg' width='" << W << "' height='" << H << "' viewBox='0 0 " << W
      << ' ' << H
      << "' font-family='DejaVu Sans, sans-serif'>\n<rect width='100%' height='100%' fill='white'/>\n";
  Text(out, 30, 34,
       "Brickfall economy: " + std::to_string(r.days) + " login days, " + std::to_string(r.seeds) +
           " players — median line, 10th-90th percentile band",
       19, "start", "bold");
  SpreadChart(
      out, r, 80, 80, 440, 190, "Coin balance at the end of the day",
      [](const DaySummary& d) { return d.coinBalance; }, r.cards.cash);
  SpreadChart(out, r, 620, 80, 440, 190, "Coins earned per day", [](const DaySummary& d) { return d.coins; });
  SpreadChart(out, r, 80, 340, 440, 190, "Tokens earned per day",
              [](const DaySummary& d) { return d.tokens; });
  SpreadChart(out, r, 620, 340, 440, 190, "Balls used per day",
              [](const DaySummary& d) { return d.ballsUsed; });

  Text(out, 80, 604, "First cash card: " + ReachedText(r.daysToCash, r.days), 15, "start", "bold");
  Text(out, 80, 626, "First token card: " + ReachedText(r.daysToTokenCard, r.days), 15, "start", "bold");

  // Shares: one stacked bar per kind of reward.
  static constexpr const char* kKinds[4] = {"coins", "tokens", "balls", "fruits"};
  // Each full bar runs from x = 160 to 940, and a share of 0.25 takes 195 of its 780 units.
  const double barX = 160, barW = 780, barH = 30;
  Text(out, 80, 656, "Share of the rewards by source", 15, "start", "bold");
  for (int k = 0; k < 4; ++k) {
    // The bars start at 672, 716, 760 and 804; the last ends at 834, clear of the legend at 856.
    const double y = 672 + k * (barH + 14);
    Text(out, barX - 10, y + 20, kKinds[k], 13, "end");
    double at = barX;
    for (int s = 0; s < SOURCES; ++s) {
      const double width = barW * r.shares[k][s];
      // A source without gains draws nothing and does not move `at`, so the next segment joins the
      // previous one. A kind with no gains at all leaves its row empty.
      if (width <= 0) continue;
      out << "<rect x='" << at << "' y='" << y << "' width='" << width << "' height='" << barH << "' fill='"
          << kSourceColours[s] << "'/>\n";
      // The percentage is written only where it has room, above about 5.6 percent of the bar;
      // smaller segments rely on their colour and the legend.
      if (width > 44) Text(out, at + width / 2, y + 20, Num(r.shares[k][s] * 100) + "%", 12, "middle");
      at += width;
    }
  }
  for (int s = 0; s < SOURCES; ++s) {  // legend
    const double x = barX + s * 160;
    out << "<rect x='" << x << "' y='856' width='16' height='16' fill='" << kSourceColours[s] << "'/>\n";
    Text(out, x + 22, 869, SOURCE_NAMES[s], 13);
  }
  out << "</svg>\n";
  return out.str();
}

}  // namespace scene::report
