#pragma once

// Camera model number used throughout the suite (passed as a 32-bit integer).
// The names are for reading the code only: what a model is (sizes, ranges,
// reader, family, card folders, live link) is its row in the device
// catalogue (kivcatalogue.h), and a new model needs no name here.
enum KivDevType : int {
    KivUnknown = -1,   // a model that is not recognised
    KivEmskar = 0,
    KivEldrin = 1,
    KivHarnok = 2,
    KivVorlen = 3,
    KivVestro = 4,
    KivPellam = 5,
    KivUnused6 = 6,    // never handled
    KivLorvanModel = 7,
    KivTolvik = 8,
    KivBelvo = 9,
    KivBrenmo = 10,
    KivAllType = 11,   // any type, for the file lister
};
