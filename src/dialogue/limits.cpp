/*
 * Builds one run's ProductLimits for a device name: it starts from the struct's member defaults
 * and overrides the fields that differ for each of six named products.
 */
#include "dialogue/limits.h"

namespace quillon {

ProductLimits limits(std::string_view product) {
  ProductLimits record;
  record.product = std::string(product);
  // The defaults are CV4410's; the comparisons are exact and case-sensitive.
  if (product == "CV4420") {
    record.txBW_max = 2.4;
    record.rxFs_max = 6;
    record.rxBW_max = 3;
    record.adc = 2;
    record.productDelay = 101;
  } else if (product == "CV4630") {
    record.txBW_max = 2.4;
    record.rxFs_max = 6;
    record.rxBW_max = 2.4;
    record.adc = 2;
    record.productDelay = 101;
  } else if (product == "CV4650") {
    // CV4650 keeps the default rates and bandwidths, changing only the ADC count and delay.
    record.adc = 2;
    record.productDelay = 101;
  } else if (product == "CV4270") {
    // Zero DACs and Tx disabled go together here, as for CV4290 below.
    record.dac = 0;
    record.rxFs_max = 6;
    record.rxBW_max = 3;
    record.adc = 2;
    record.tx_en = false;
    record.productDelay = 101;
  } else if (product == "CV4290") {
    record.dac = 0;
    record.tx_en = false;
  } else if (product == "CV4170") {
    // CV4170 has no Rx side and a delay of 0.
    record.adc = 0;
    record.rx_en = false;
    record.productDelay = 0;
  }
  return record;
}

}  // namespace quillon
