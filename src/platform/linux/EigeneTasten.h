#pragma once

/// The keys the program sends itself through XTEST. The X server tells only that a key came from
/// XTEST, not from which client, so the sender notes each key it sends and the key tap takes an
/// XTEST key that matches a note as the program's own; any other key, XTEST or not, is the user's.
/// Main thread.
namespace eigeneTasten {

/// Notes one synthetic press or release of the X11 key code, just before it is sent.
void gesendet(unsigned int x11KeyCode);
/// True, once, for an XTEST press or release of a key code noted within the last two seconds.
bool istEigene(unsigned int x11KeyCode, bool vonXTest);

} // namespace eigeneTasten
