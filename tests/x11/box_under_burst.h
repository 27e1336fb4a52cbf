#pragma once

// Keys typed on through the X server while a message box opens, as a hurried pupil types them: the box that
// the burst's first keys open must still be up when the burst is over, and close at a fresh Enter.

#include <QStringList>
#include <functional>

namespace x11_input {

struct BoxUnderBurst {
  QStringList texts;              // of the boxes that opened
  bool openAfterBurst = false;    // a box was up once the burst was over
  bool closedByFreshKey = false;  // and Enter pressed after a pause closed it
  bool burstUnbroken = false;     // by the X server's timestamps, no pause within the burst
  QString gaps;                   // between the burst's keys, ms, as the X server stamped them
};

// `prepare` makes the window ready for the keys (shown, active, the focus where they go); then `keys` are
// typed by xdotool 40 ms apart, and 300 ms after the last, one Enter. Up to three rounds, each with the
// window prepared anew: a round in which the machine's load broke the burst with a pause is tried again.
BoxUnderBurst TypeOnWhileABoxOpens(const std::function<bool()>& prepare, const QStringList& keys);

// What went wrong in such a round, for a box with that text; empty when nothing did.
QString FaultOf(const BoxUnderBurst& round, const QString& text);

}  // namespace x11_input
