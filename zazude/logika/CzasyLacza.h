#pragma once

// The fixed waits and time limits of the link, in milliseconds. The run uses these values;
// tests shorten the ones that would only make a scenario slow.
struct CzasyLacza {
    int zapis = 400;               // a write must complete within this
    int zamkniecie = 700;          // before closing, so the last bytes leave the adapter
    int dodatkoweOczekiwanie = 4000; // added to the answer wait until the collector shows it is quick
    int odpowiedz = 250;           // for the first answer byte, beside the extra wait
    int drugiBajt = 200;           // for the second answer byte
    int oproznianiePoNak = 50;     // per read, when discarding input after a NAK
    int pauzaPoNak = 200;
    int oproznianiePoBledzie = 500; // per read, after a failed write or an unknown answer
    int oproznianieNaStart = 100;  // per read, before the header
    int progOczekiwania = 650;     // beside T2, before the waiting display
    int pauzaIr = 10;              // after each command byte to the IR adapter
    int rozruchIr = 500;           // after switching the adapter's lines on
    int probaIr = 30;              // for the echo of one probe
    int przedKoncem = 100;         // before the end is reported to the window
};
