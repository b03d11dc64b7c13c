// The fixed questions at the start of a run (device, converter counts, link
// modes, flavour) and the caps that follow from the answers.
#pragma once

#include <cstdint>
#include <string_view>

#include "dialogue/enumerations.h"
#include "dialogue/limits.h"
#include "dialogue/util/console.h"

namespace quillon {

/// Asks for the product and returns its new record.
ProductLimits Q1(Console& console);

/// Asks the fine, coarse and bypass counts of each side with converters; a
/// bypass count of 0 disables that direction.
void Q2(Console& console, ProductLimits& limits);

/// Asks which link modes to include for `direction` ("Tx" or "Rx").
LinkMode getLinkMode(Console& console, std::string_view direction);

/// Asks which JESD204 flavours to include, one answer for both directions.
JesdMode getJesdMode(Console& console);

/// The greatest minimum bandwidth that may be asked for, in MHz.
std::int64_t getMaxTxIbw(const ProductLimits& limits);
std::int64_t getMaxRxIbw(const ProductLimits& limits);

/// The greatest Tx sample rate in GSPS: 4 with every DAC channel bypassing
/// the up-converters, else the device's own.
std::int64_t getMaxTxFs(const ProductLimits& limits);

}  // namespace quillon
