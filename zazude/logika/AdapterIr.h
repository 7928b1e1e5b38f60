#pragma once

#include "logika/CzasyLacza.h"

class PortKolektora;

// The infrared adapter (an IR dock or a stand-alone adapter) sits on the serial port between the
// computer and the collector; it has to be found and switched to the transfer speed first.
namespace AdapterIr {

// Whether an adapter echoes the probe byte at `szybkosc`.
[[nodiscard]] bool sprawdz_ir(PortKolektora& port, int szybkosc, const CzasyLacza& czasy);
// Finds the adapter at any speed and switches it to `szybkoscTransmisji`.
[[nodiscard]] bool inicjuj_ir(PortKolektora& port, int szybkoscTransmisji, const CzasyLacza& czasy);

} // namespace AdapterIr
