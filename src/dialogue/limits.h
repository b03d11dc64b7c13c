// The devices the tool serves and the record of one run: a device's limits,
// completed by the user's answers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/enumerations.h"
#include "numbers/number.h"

namespace quillon {

/// The seven products, in the order the banner and the device question show.
inline constexpr std::array<std::string_view, 7> SUPPORTED_PRODUCTS{
    "CV4410", "CV4420", "CV4630", "CV4650", "CV4270", "CV4290", "CV4170"};

/// One run's device limits and answers. A member's type carries its kind;
/// a Number is used where the kind differs by device or changes in the run.
struct ProductLimits {
  // Device limits, in the order `limits` writes them.
  std::string product;
  std::int64_t DUC_bp = 0;     // DAC channels that bypass the up-converter
  double txFs_min = 2.9;       // GSPS
  std::int64_t txFs_max = 12;  // GSPS
  double txBW_max = 1.2;       // GHz
  Number txBW_min{0};          // MHz; the user's answer, a real
  std::int64_t dac = 4;        // #dac
  std::int64_t DDC_bp = 0;     // ADC channels that bypass the down-converter
  double rxFs_min = 1.45;      // GSPS
  std::int64_t rxFs_max = 4;   // GSPS
  Number rxBW_max{1.6};        // GHz; a whole number on some devices
  Number rxBW_min{0};          // MHz; the user's answer, a real
  std::int64_t adc = 4;        // #adc
  bool tx_en = true;
  bool rx_en = true;
  Number tx_Fs{0};  // GSPS; the user's answer, a real
  Number rx_Fs{0};  // GSPS; stays 0 until chosen or asked
  std::int64_t productDelay = 96;

  // Written by the questions.
  std::int64_t FDUC = 0;
  std::int64_t CDUC = 0;
  std::int64_t FDDC = 0;
  std::int64_t CDDC = 0;
  LinkMode txLinkMode = LinkMode::SINGLE_AND_DUAL;
  LinkMode rxLinkMode = LinkMode::SINGLE_AND_DUAL;
  JesdMode JESD204 = JesdMode::JESD204B_AND_JESD204C;
  Number LR{0};                // Gbps; the whole number 0 until a lane rate is chosen
  std::optional<double> rxLR;  // Gbps; only when the Rx lane-rate question was asked
};

/// A new record for `product`: every name but the six other products gets the
/// CV4410 limits, and any text is accepted.
ProductLimits limits(std::string_view product = "CV4410");

}  // namespace quillon
