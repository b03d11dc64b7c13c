/*
 * Runs the opening questions of a run. Q1 picks a product and returns its limits record. Q2 then
 * fills that record's up- and down-converter counts, and the bandwidth and sample-rate caps below
 * read those counts, so they rely on Q2 having run first. askSide asks the fine count, then the
 * coarse count. It asks the bypass count only after a coarse count of 0. chooseMember offers an
 * enumeration's members by their printed forms and maps the chosen text back to a member.
 */
#include "dialogue/deviceQuestions.h"

#include <string>
#include <vector>

#include "dialogue/util/questions.h"
#include "numbers/number.h"

namespace quillon {
namespace {

// The questions of one side; the bypass question's limit is the side's own
// converter count.
struct SideQuestions {
  const char* fine;
  const char* coarse;
  const char* bypass;  // before the count
  const char* tag;
};

constexpr SideQuestions kDacSide{
    "How many Fine Digital Up-Converter (FDUC) are used? (0 to bypass, up to 8) \n",
    "How many Coarse Digital Up-Converter (CDUC) will be used? (0 to bypass, up to 4) \n",
    "How many Channels bypass the Digital Up-Converter? (0 to disable, up to ",
    "Digital to Analog Converters"};

constexpr SideQuestions kAdcSide{
    "How many Fine Digital Down-Converter (FDDC) are used? (0 to bypass, up to 8) \n",
    "How many Coarse Digital Down-Converter (CDDC) will be used? (0 to bypass, up to 4) \n",
    "How many Channels bypass the Digital Down-Converter? (0 to disable, up to ",
    "Analog to Digital Converters"};

// Asks one side's counts; returns false when its bypass answer disables it.
bool askSide(Console& console, const SideQuestions& side, std::int64_t converters,
             std::int64_t& fine, std::int64_t& coarse, std::int64_t& bypass) {
  fine = promptWithRange(console, side.fine, 0, 8, side.tag);
  coarse = promptWithRange(console, side.coarse, 0, 4, side.tag);
  // The bypass question follows a coarse count of 0, whatever the fine count.
  if (coarse != 0) return true;
  // The upper bound is the side's converter count, both in the text and in the accepted range.
  // With 4 DACs the question ends "up to 4) \n" and answers 0 to 4 are accepted.
  bypass = promptWithRange(console, std::string(side.bypass) + formatWhole(converters) + ") \n", 0,
                           converters, side.tag);
  return bypass != 0;
}

template <class E>
E chooseMember(Console& console) {
  std::vector<std::string> texts;
  for (E member : members<E>()) texts.emplace_back(toText(member));
  // The offered texts are the printed forms, so the look-up always finds one.
  return *string_lookup<E>(choosefromlist(console, texts));
}

}  // namespace

ProductLimits Q1(Console& console) {
  console.line("Please select product");
  return limits(choosefromlist(
      console, std::vector<std::string>(SUPPORTED_PRODUCTS.begin(), SUPPORTED_PRODUCTS.end())));
}

void Q2(Console& console, ProductLimits& limits) {
  // The counts are zeroed first. A side without converters, or a bypass question that is skipped,
  // then leaves 0 instead of a value from an earlier call.
  limits.FDUC = limits.CDUC = limits.DUC_bp = 0;
  if (limits.dac > 0 &&
      !askSide(console, kDacSide, limits.dac, limits.FDUC, limits.CDUC, limits.DUC_bp))
    limits.tx_en = false;
  limits.FDDC = limits.CDDC = limits.DDC_bp = 0;
  if (limits.adc > 0 &&
      !askSide(console, kAdcSide, limits.adc, limits.FDDC, limits.CDDC, limits.DDC_bp))
    limits.rx_en = false;
}

LinkMode getLinkMode(Console& console, std::string_view direction) {
  console.line("For " + std::string(direction) + ", consider the following modes:");
  return chooseMember<LinkMode>(console);
}

JesdMode getJesdMode(Console& console) {
  console.line("Select the following JESD modes to include");
  return chooseMember<JesdMode>(console);
}

std::int64_t getMaxTxIbw(const ProductLimits& l) {
  // The checks run fine, then coarse, then bypass, so any fine count decides alone. For example,
  // FDUC 0, CDUC 2 and dac 2 give 3200; no stages with DUC_bp 4 give 2000.
  if (l.FDUC != 0) return 600;
  if (l.CDUC != 0) return l.dac == 4 ? 1600 : l.dac == 2 ? 3200 : 4800;
  return l.DUC_bp == 4 ? 2000 : 6000;
}

std::int64_t getMaxRxIbw(const ProductLimits& l) {
  if (l.FDDC != 0) return 610;
  if (l.CDDC != 0) return l.adc == 4 ? 1221 : l.adc == 2 ? 1628 : 2442;
  return l.DDC_bp == 4 ? 2000 : 3000;
}

std::int64_t getMaxTxFs(const ProductLimits& l) {
  // Only no fine or coarse stages together with a bypass count of exactly 4 lower the cap to 4.
  // Any other answers keep txFs_max.
  if (l.FDUC == 0 && l.CDUC == 0 && l.DUC_bp == 4) return 4;
  return l.txFs_max;
}

}  // namespace quillon
