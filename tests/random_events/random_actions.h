#pragma once

// The user actions of a random-event run, drawn from its seed.

#include <QString>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <random>

namespace random_events {

// One user action on the window, ready to send.
struct Action {
  QString description;
  std::function<void(QWindow&)> send;
  // Only these may close the window: a click released on the close button, and Enter or Space while the
  // close button has the focus. Escape never closes it.
  bool mayClose = false;
};

// Draws the actions of a run from its seed: clicks, double clicks and drags at random points of random
// controls, the named keys, Latin and Cyrillic characters, and now and then a new size of the window, as
// its frame is dragged.
class ActionSource {
 public:
  explicit ActionSource(std::uint64_t seed) : random_(seed) {}

  // The next action on the window as it is now.
  Action Next(QWidget& window);

 private:
  int Below(int bound);
  QPoint PointIn(QWidget& window);
  Action Click(QWidget& window);
  Action DoubleClick(QWidget& window);
  Action Drag(QWidget& window);
  Action NamedKey(QWidget& window);
  Action Character(QWidget& window, const QString& characters);
  Action Resize();

  std::mt19937_64 random_;
};

}  // namespace random_events
